#pragma once
// The child records of the system settings: status-window items, rankings,
// menu entries and the System.ini key definitions.
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"

class cEdStatusItem : public cRecordOf<cEdStatusItem> {
public:
    uint32_t m_Show = 1;
    uint32_t m_ShowSymbol = 1;
    std::string m_Text;
    uint32_t m_MaxDigits = 0;
    uint32_t m_ShowNumber = 0;  // HP and SP items

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
};

inline constexpr std::size_t kRankingItemCount = 5;  // score, time left, clear time, HP left, SP left

// A new ranking is off with no items.
class cEdRanking : public cRecordOf<cEdRanking> {
public:
    uint32_t m_On = 0;
    std::vector<uint8_t> m_Items = std::vector<uint8_t>(kRankingItemCount, 0);

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};

class cEdMenuItem : public cRecordOf<cEdMenuItem> {
public:
    uint32_t m_Show = 1;
    std::string m_Text;

    void RegisterFields(int version) override;
};

enum eIniKind : uint32_t { kIniNumber = 0, kIniText = 1 };

class cEdIniEntry : public cRecordOf<cEdIniEntry> {
public:
    uint32_t m_Kind = kIniNumber;
    std::string m_Key;
    int32_t m_NumberDefault = 0;
    std::string m_TextDefault;

    void RegisterFields(int version) override;
};
