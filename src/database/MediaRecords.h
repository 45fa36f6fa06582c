#pragma once
// Media named by number: pictures (Picture.dat), sound effects (Sound.dat)
// and music (Bgm.dat). Each is a name and a path relative to the project folder.
#include <cstdint>
#include <string>

#include "persist/DataVersion.h"
#include "persist/Record.h"

template <class Derived>
class cEdMediaFile : public cRecordOf<Derived> {
public:
    std::string m_Name;
    uint32_t m_NameFromFile = 0;  // 0/1: the name follows the file name
    std::string m_Path;

    void RegisterFields(int version) override {
        this->ClearFields();
        this->AddString(&m_Name, "name");
        if (version >= 151) this->AddDwords(&m_NameFromFile, 1, "nameFromFile");
        this->AddString(&m_Path, "path");
    }
    void Load(cReader& in) override {
        cRecord::Load(in);
        if (LoadVersion() < 153) m_NameFromFile = 0;
    }
};

class cEdPicture : public cEdMediaFile<cEdPicture> {};
class cEdSound : public cEdMediaFile<cEdSound> {};
class cEdBgm : public cEdMediaFile<cEdBgm> {};
