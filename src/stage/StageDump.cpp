/*
 * Dumps a stage file as JSON by reading it twice: cOrderCheck goes through it first without
 * writing, then cDumper writes each part as it is read. Nothing reaches the writer until the first
 * pass has succeeded. A file with cells out of order takes the slower way through a fully loaded
 * stage.
 */
#include "stage/StageDump.h"

#include "persist/RecordDump.h"
#include "stage/Stage.h"
#include "stage/StageVisitor.h"

namespace {

// The first pass: every save writes a layer's cells in increasing order; a
// file that does not (one a save never wrote) is dumped from memory instead,
// where a later cell overwrites an earlier one of the same index.
class cOrderCheck : public cStageVisitor {
public:
    bool InOrder() const { return m_InOrder; }

    void Head(cEdStage&) override {}
    // Indices start again in each layer, but m_InOrder is not reset, so one disordered layer
    // decides for the whole file.
    void Layer(const char*) override { m_Next = 0; }
    void Cell(std::size_t index, cEdBlock&) override { See(index); }
    void Cell(std::size_t index, cEdChara&) override { See(index); }
    void Cell(std::size_t index, cEdItem&) override { See(index); }
    void Tail(cEdStage&) override {}

private:
    void See(std::size_t index) {
        // After cell 5 the lowest index accepted is 6: 9 passes, while 3 or a second 5 fails.
        m_InOrder = m_InOrder && index >= m_Next;
        m_Next = index + 1;
    }
    std::size_t m_Next = 0;
    bool m_InOrder = true;
};

class cDumper : public cStageVisitor {
public:
    explicit cDumper(cJsonWriter& out) : m_Out(out) {}

    void Head(cEdStage& stage) override {
        // Cell is not given the stage, so Head has to come before the first cell.
        m_pStage = &stage;
        m_Out.BeginObject();
        DumpFields(stage, m_Out);
        stage.DumpHead(m_Out);
    }
    void Layer(const char* key) override {
        // A layer's array is closed by the start of the next one; before the first layer this does
        // nothing.
        EndLayer();
        m_Out.Key(key);
        m_Out.BeginArray();
        m_InLayer = true;
    }
    void Cell(std::size_t index, cEdBlock& cell) override { m_pStage->DumpCell(index, cell, m_Out); }
    void Cell(std::size_t index, cEdChara& cell) override { m_pStage->DumpCell(index, cell, m_Out); }
    void Cell(std::size_t index, cEdItem& cell) override { m_pStage->DumpCell(index, cell, m_Out); }
    void Tail(cEdStage& stage) override {
        // No further Layer call follows the last layer, so its array is closed here. ReadThrough
        // skips Tail after a read error, which leaves the JSON unfinished.
        EndLayer();
        stage.DumpTail(m_Out);
        m_Out.EndObject();
    }

private:
    void EndLayer() {
        if (m_InLayer) m_Out.EndArray();
        m_InLayer = false;
    }
    cJsonWriter& m_Out;
    cEdStage* m_pStage = nullptr;
    bool m_InLayer = false;
};

}  // namespace

bool DumpStageFile(const std::string& path, cJsonWriter& out) {
    cOrderCheck check;
    if (!cEdStage().ReadThrough(path, check)) return false;
    if (!check.InOrder()) {
        cEdStage stage;
        if (!stage.LoadFile(path)) return false;
        DumpRecord(stage, out);
        return true;
    }
    cDumper dumper(out);
    return cEdStage().ReadThrough(path, dumper);
}
