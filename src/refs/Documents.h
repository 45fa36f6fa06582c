#pragma once
// The project's documents, their modified flags and their change notices.
// An edit of a document announces what it changed: which document, for the
// stage which layers and which cells, for a palette which list. The notice
// alone sets the document's modified flag, and views redraw what it names.
// Nobody need listen: without listeners a notice only sets a flag.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

enum eDocument : int {
    kDocStage,
    kDocCommonPalette,
    kDocStagePalette,  // kept in the stage file: its changes mark the stage modified
    kDocDatabase,
    kDocSystem,
    kDocProjectOption,
    kDocVarNames,
    kDocWorldMap,
};
inline constexpr int kDocumentCount = 8;

enum class eDocChange : uint8_t {
    kCells,     // stage cells: `layers` within `cells`
    kList,      // one list of a palette: `list`
    kContent,   // anything else the document holds (settings, names, records)
    kReplaced,  // the whole document is new: made, loaded or closed
    kSaved,     // written to its file, no longer modified
};

// A rectangle of cells, both corners included, or every cell.
struct cCellArea {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool all = false;

    static cCellArea All() { return {0, 0, -1, -1, true}; }
    bool Empty() const { return !all && right < left; }
    bool Contains(int x, int y) const { return all || (x >= left && x <= right && y >= top && y <= bottom); }
    // Grows to take in cell (x, y).
    void Add(int x, int y);
    friend bool operator==(const cCellArea&, const cCellArea&) = default;
};

struct cDocNotice {
    eDocument document;
    eDocChange change;
    int layers = 0;   // kCells: the stage layers as eLayerBits
    cCellArea cells;  // kCells
    int list = -1;    // kList: the palette's list as ePaletteObject

    cDocNotice(eDocument document, eDocChange change = eDocChange::kContent) : document(document), change(change) {}
    static cDocNotice Cells(int layers, const cCellArea& cells) {
        cDocNotice notice(kDocStage, eDocChange::kCells);
        notice.layers = layers;
        notice.cells = cells;
        return notice;
    }
    static cDocNotice List(eDocument palette, int list) {
        cDocNotice notice(palette, eDocChange::kList);
        notice.list = list;
        return notice;
    }
    friend bool operator==(const cDocNotice&, const cDocNotice&) = default;
};

class cDocuments {
public:
    using cListener = std::function<void(const cDocNotice&)>;
    // The core's own rules that follow a document (the brush follows its
    // palette) hear a notice before the views that draw the result.
    enum class eRank { kRule, kView };

    cDocuments() = default;
    // The flags of another set; the listeners stay with the place they listen to.
    cDocuments(const cDocuments& other) : m_Modified(other.m_Modified) {}
    cDocuments& operator=(const cDocuments& other) {
        m_Modified = other.m_Modified;
        return *this;
    }

    bool Modified(eDocument document) const { return m_Modified[FlagOf(document)]; }
    // A change: the document is modified and every listener hears what changed.
    void Changed(const cDocNotice& notice);
    // The whole document is new, modified or not (a palette loaded into a
    // saved stage modifies it).
    void Replaced(eDocument document, bool modified);
    // Written to its file: no longer modified.
    void Saved(eDocument document);

    // Returns the id Unlisten takes.
    int Listen(cListener listener, eRank rank = eRank::kView);
    void Unlisten(int id);

private:
    static int FlagOf(eDocument document) { return document == kDocStagePalette ? kDocStage : document; }
    void Tell(const cDocNotice& notice);

    struct cEntry {
        int id;
        eRank rank;
        cListener listener;
    };
    std::array<bool, kDocumentCount> m_Modified{};
    std::vector<cEntry> m_Listeners;  // the rules first, each rank in the order it came
    int m_NextId = 1;
    int m_Telling = 0;  // notices under way: a listener leaving meanwhile is removed after them
};

// A listener for as long as the subscription lives.
class cDocSubscription {
public:
    cDocSubscription(cDocuments& documents, cDocuments::cListener listener,
                     cDocuments::eRank rank = cDocuments::eRank::kView)
        : m_Documents(documents), m_Id(documents.Listen(std::move(listener), rank)) {}
    ~cDocSubscription() { m_Documents.Unlisten(m_Id); }
    cDocSubscription(const cDocSubscription&) = delete;
    cDocSubscription& operator=(const cDocSubscription&) = delete;

private:
    cDocuments& m_Documents;
    int m_Id;
};
