#pragma once
// Effects: bitmap effects (Effect.dat), and the parametrised character
// effects (CharaEffect.dat) and screen effects (ScrEffect.dat).
#include <cstdint>
#include <string>
#include <vector>

#include "persist/Record.h"

class cEdEffectFrame : public cRecordOf<cEdEffectFrame> {
public:
    int32_t m_Cell = 0;
    int32_t m_Time = 1;  // tenths of a second

    void RegisterFields(int version) override;
};

class cEdEffect : public cRecordOf<cEdEffect> {
public:
    std::string m_Name;
    uint32_t m_NameFromFile = 0;  // 0/1: the name follows the sheet's file name
    std::string m_Path;           // sheet bitmap, relative path
    int32_t m_CellWidth = 32;
    int32_t m_CellHeight = 32;
    uint32_t m_AllowGiant = 0;  // 0/1: may be enlarged with a giant character
    std::vector<cEdEffectFrame> m_Frames;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;
};

inline constexpr int kEffectParamCount = 5;
inline constexpr int32_t kEffectKindNone = 0;  // only the reserved entry 0

// A kind number plus five parameters whose meaning depends on the kind
// (see EffectKinds.h). Character and screen effects share this layout.
template <class Derived>
class cEdKindEffect : public cRecordOf<Derived> {
public:
    std::string m_Name;
    int32_t m_Kind = 1;
    int32_t m_Params[kEffectParamCount] = {};

    void RegisterFields(int /*version*/) override {
        this->ClearFields();
        this->AddString(&m_Name, "name");
        this->AddDwords(&m_Kind, 1, "kind");
        this->AddDwords(m_Params, kEffectParamCount, "params");
    }
};

class cEdCharaEffect : public cEdKindEffect<cEdCharaEffect> {
public:
    void Load(cReader& in) override;
};

class cEdScrEffect : public cEdKindEffect<cEdScrEffect> {
public:
    void Load(cReader& in) override;
};
