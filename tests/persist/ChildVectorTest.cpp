// Plain and string vectors behind a record, and strings at the very end of a file.
#include <gtest/gtest.h>

#include "persist/DataVersion.h"
#include "persist/PlainVector.h"
#include "persist/Record.h"
#include "support/Bytes.h"
#include "support/TestProject.h"

namespace {

class cWithVectors : public cRecordOf<cWithVectors> {
public:
    std::string m_Name;
    std::vector<int32_t> m_Numbers = {1, 2};
    cStringVector m_Texts = {"a", ""};

    void RegisterFields(int /*version*/) override {
        ClearFields();
        AddString(&m_Name, "name");
    }
    void Load(cReader& in) override {
        cRecord::Load(in);
        LoadPlainVector(m_Numbers, in, 3);
        LoadStringVector(m_Texts, in, 3);
    }
    void Save(cWriter& out) override {
        cRecord::Save(out);
        SavePlainVector(m_Numbers, out);
        SaveStringVector(m_Texts, out);
    }
};

class ChildVectorTest : public cTestProject {};

TEST_F(ChildVectorTest, VectorsAreWrittenAsCountAndElements) {
    cWithVectors r;
    ASSERT_EQ(r.SaveFile("v.dat"), 1);
    // The file ends with an empty string: 01 00 00 00 and nothing after it.
    cBytes expected;
    expected.I32(576).U32(0).U32(1).Str("").U32(2).I32(1).I32(2).U32(2).Str("a").Str("");
    EXPECT_EQ(ReadFile("v.dat"), expected.Get());

    cWithVectors loaded;
    loaded.m_Numbers.clear();
    loaded.m_Texts.clear();
    ASSERT_EQ(loaded.LoadFile("v.dat"), 1);
    EXPECT_EQ(loaded.m_Numbers, r.m_Numbers);
    EXPECT_EQ(loaded.m_Texts, r.m_Texts);
}

TEST_F(ChildVectorTest, DamagedVectorsFailTheLoad) {
    const std::vector<cBytes> damaged = {
        cBytes().I32(576).U32(0).U32(0).U32(4).I32(1).I32(2).I32(3).I32(4),  // more numbers than the editor makes
        cBytes().I32(576).U32(0).U32(0).U32(0).U32(4).U32(1).U32(1).U32(1).U32(1),  // more texts than that
        cBytes().I32(576).U32(0).U32(0).U32(0x20000000),                            // numbers beyond the file
        cBytes().I32(576).U32(0).U32(0).U32(0).U32(0x20000000),                     // texts beyond the file
        cBytes().I32(576).U32(0).U32(0).U32(0).U32(1).U32(0),                       // string length 0
        cBytes().I32(576).U32(0).U32(0).U32(0).U32(1).U32(9).Raw("ab", 2),          // string past the end
    };
    for (const cBytes& file : damaged) {
        WriteFile("bad.dat", file.Get());
        cWithVectors r;
        EXPECT_EQ(r.LoadFile("bad.dat"), 0);
        EXPECT_EQ(r.m_Texts, (cStringVector{"a", ""}));
    }
}

}  // namespace
