#pragma once
// A small dialog of rows over a copy of one record (a background, a sword
// position, an effect frame), and the list of such records beside a page
// whose "挿入" and "編集" open it. OK stores the copy; キャンセル leaves the
// record as it was.
#include <QDialog>
#include <QVBoxLayout>
#include <functional>
#include <string>
#include <vector>

#include "platform/Shell.h"
#include "ui/controls/DialogButtons.h"
#include "ui/controls/RecordList.h"
#include "ui/controls/RowListFrame.h"
#include "ui/controls/RowsPage.h"

namespace ui {

template <class R>
using cDecorate = std::function<void(cRowsPage<R>&)>;

// True when the user pressed OK; `decorate` adds what the rows do not hold.
template <class R>
bool EditInRowsDialog(QWidget* owner, const QString& title, std::vector<ctl::cDialogRow<R>> rows, R& record,
                      const cDecorate<R>& decorate = {}) {
    R edited = record;
    QDialog dialog(owner);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* page = new cRowsPage<R>(std::move(rows), edited);
    if (decorate) decorate(*page);
    layout->addWidget(page);
    layout->addWidget(OkCancelButtons(&dialog));
    if (dialog.exec() != QDialog::Accepted) return false;
    record = edited;
    return true;
}

template <class R>
class cDialogEditList final : public cRowListFrame {
public:
    struct cSetup {
        std::function<std::string(const R&)> line;  // Shift-JIS
        ctl::cListShape shape;
        QString title;
        std::function<std::vector<ctl::cDialogRow<R>>()> rows;
        cDecorate<R> decorate;
    };

    // `records` must outlive the list; the owner refills it when it changes them.
    cDialogEditList(std::vector<R>& records, cSetup setup, QWidget* parent = nullptr)
        : cRowListFrame(true, true, parent), m_Records(records), m_Setup(std::move(setup)) {
        List()->Bind<R>(
            records, [line = m_Setup.line](int, const R& r) { return line(r); }, m_Setup.shape,
            ctl::eListMode::kInsertDelete);
        TakeInsert();
        connect(this, &cRowListFrame::insertRequested, this, [this] { Edit(true); });
        connect(this, &cRowListFrame::editRequested, this, [this] { Edit(false); });
    }

private:
    void Edit(bool insert) {
        const int chosen = List()->EditedRecord();
        const bool onRecord = chosen >= 0 && chosen < static_cast<int>(m_Records.size());
        if (insert && ctl::ShownCount(m_Setup.shape, m_Records.size()) >= m_Setup.shape.maxCount) {
            platform::Shell().Beep();
            return;
        }
        if (!insert && !onRecord) return;
        R edited = insert ? R() : m_Records[static_cast<std::size_t>(chosen)];
        if (!EditInRowsDialog(this, m_Setup.title, m_Setup.rows(), edited, m_Setup.decorate)) return;
        const int at = onRecord ? chosen : static_cast<int>(m_Records.size());
        if (insert) {
            m_Records.insert(m_Records.begin() + at, edited);
        } else {
            m_Records[static_cast<std::size_t>(chosen)] = edited;
        }
        List()->Refill();
        List()->Select(ctl::cListSelection::Line(at - m_Setup.shape.first));
        emit List()->recordsChanged();
    }

    std::vector<R>& m_Records;
    cSetup m_Setup;
};

}  // namespace ui
