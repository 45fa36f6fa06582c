#pragma once
// cEdCommand: one command of a flow or of an item's effect list. Every kind is
// stored in this one record: common fields, an integer parameter vector whose
// length and meaning depend on the kind, optional movement (cEdMove) and
// action (cEdShot) parameters, and, for an item's "フローの変更", nested flows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flow/CommandKinds.h"
#include "flow/MoveRecord.h"
#include "flow/ShotRecord.h"
#include "persist/Record.h"

class cEdFlow;  // flow/FlowRecords.h; include it to reach the elements of m_Flows

class cEdCommand : public cRecordOf<cEdCommand> {
public:
    uint8_t m_Host = kHostFlow;  // which kind table m_Kind is numbered in
    uint8_t m_Kind = 0;
    std::string m_Text;  // message text or code statement, Shift-JIS
    int16_t m_Time = 0;  // 1/10 s
    int16_t m_TimePerClone = 0;
    uint8_t m_Parallel = 0;
    int16_t m_Sound = 0;  // sound-effect record, 0 = none
    uint8_t m_SoundOnScreenOnly = 1;
    int16_t m_Anime = 0;  // animation record, 0 = none

    // Each command owns its own optional records: a copy gets fresh ones.
    std::unique_ptr<cEdMove> m_Move;
    std::unique_ptr<cEdShot> m_Shot;
    std::vector<cEdFlow> m_Flows;
    std::vector<int32_t> m_Params;

    cEdCommand();
    cEdCommand(const cEdCommand& other);
    cEdCommand(cEdCommand&& other) noexcept;
    cEdCommand& operator=(const cEdCommand& other);
    cEdCommand& operator=(cEdCommand&& other) noexcept;
    ~cEdCommand() override;

    // The kind whatever table it is numbered in.
    eCommandKind Kind() const { return CommandKindOf(m_Host, m_Kind); }

    // Parameter i, or 0 when the vector is shorter (a file of an older layout).
    int32_t Param(std::size_t i) const { return i < m_Params.size() ? m_Params[i] : 0; }

    // Resizes m_Params to the kind's parameter count (new elements 0). A kind
    // beyond its table keeps what it has.
    void FitParams();

    // Validation run after every load and before every save: dangling
    // database references, parameter count, the sword's derived time, and
    // the nested flows.
    void Normalise();

    // Repairs summoned-record and obtained-item numbers beyond their palette,
    // here and in the nested flows.
    void RepairPaletteRefs();
    // Whether RepairPaletteRefs would change anything.
    bool PaletteRefsBroken() const;

    void RegisterFields(int version) override;
    void Load(cReader& in) override;
    void Save(cWriter& out) override;
    void DumpChildren(cJsonWriter& out) override;

    friend bool operator==(const cEdCommand& a, const cEdCommand& b);

private:
    void Migrate(int version);
    // The first version whose parameters of `kind` no rule of Migrate resizes:
    // an older file may hold any number of them. 0 for kinds no rule resizes.
    static int ParamsSettledSince(eCommandKind kind);
};

// Validation and palette repair of a whole command list.
void NormaliseCommands(std::vector<cEdCommand>& commands);
void RepairPaletteRefs(std::vector<cEdCommand>& commands);
