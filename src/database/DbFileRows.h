#pragma once
// Rows shared by the pages whose records name a file: "名称" with
// "ファイル名と同じ", and a path with its "参照". While the name follows the
// file, the name edit is disabled and every change of the path (or turning the
// box on) names the record after the file.
#include <string>
#include <string_view>

#include "controls/DialogRow.h"
#include "controls/ProjectFileChoice.h"
#include "database/DbPageRows.h"
#include "database/NameFromFile.h"

namespace db_rows {

inline const ctl::cTextLimits kNameField = ctl::cTextLimits::SingleLine(static_cast<int>(kDbNameBytes), false);
inline const ctl::cTextLimits kPathField = ctl::cTextLimits::SingleLine(static_cast<int>(kStoredPathBytes), false);

template <class T>
bool NameIsTyped(const T& r) {
    return r.m_NameFromFile == 0;
}

template <class T>
ctl::cDialogRow<T> NameRow() {
    return ctl::TextRow<T>("名称", &T::m_Name, kNameField).Named(kDbNameRow);
}

// "名称" and, beside it, "ファイル名と同じ" over the file `path` names.
template <class T>
std::vector<ctl::cDialogRow<T>> NameFromFileRows(std::string T::*path) {
    ctl::cDialogRow<T> name = ctl::TextRow<T>("名称", &T::m_Name, kNameField, NameIsTyped<T>).Named(kDbNameRow);
    ctl::cDialogRow<T> same = ctl::CheckRow<T>("ファイル名と同じ", &T::m_NameFromFile).Beside().Named(kDbSameNameRow);
    same.set = [path](T& r, double v) {
        r.m_NameFromFile = v != 0 ? 1 : 0;
        FollowFileName(r.m_Name, r.m_NameFromFile, r.*path);
    };
    return {std::move(name), std::move(same)};
}

// A path edit with its "参照"; with `namesRecord` the name may follow it.
template <class T>
ctl::cDialogRow<T> PathRow(std::string_view labelUtf8, std::string T::*path, eDbList list, bool namesRecord) {
    ctl::cDialogRow<T> row = ctl::TextRow<T>(labelUtf8, path, kPathField);
    row.file = DbFileChoice(list);
    if (namesRecord) {
        row.id = kDbPathRow;
        row.setText = [path](T& r, const std::string& s) {
            r.*path = s;
            FollowFileName(r.m_Name, r.m_NameFromFile, r.*path);
        };
    }
    return std::move(row).Sized(20);
}

// "名称", "ファイル名と同じ" and "パス" of a record named by its file m_Path.
template <class T>
std::vector<ctl::cDialogRow<T>> FileNamedRows() {
    std::vector<ctl::cDialogRow<T>> rows = NameFromFileRows<T>(&T::m_Path);
    rows.push_back(PathRow<T>("パス", &T::m_Path, ListOf<T>(), true));
    return rows;
}

}  // namespace db_rows
