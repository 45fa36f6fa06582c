#pragma once
// cEdKeyCond: one key condition of a flow (which keys, how long they are held).
#include <cstdint>
#include <vector>

#include "persist/Record.h"

inline constexpr int kKeyCount = 19;

// State of one key in m_Keys.
enum eKeyState : uint8_t { kKeyIgnored = 0, kKeyPressed = 1, kKeyReleased = 2 };

// How the keys of one condition combine (m_KeyMode).
enum eKeyMode : uint8_t { kKeysAll = 0, kKeysAny = 1, kKeysExactlyOne = 2 };

class cEdKeyCond : public cRecordOf<cEdKeyCond> {
public:
    uint8_t m_ReplaceForwardBack = 0;
    int16_t m_PressMin = 0;  // 1/60 s
    int16_t m_PressMax = 0;
    uint8_t m_AnyLength = 0;  // "1～∞": the press times are kept but ignored
    uint8_t m_KeyMode = kKeysAll;
    std::vector<uint8_t> m_Keys = std::vector<uint8_t>(kKeyCount, kKeyIgnored);

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    friend bool operator==(const cEdKeyCond& a, const cEdKeyCond& b);
};
