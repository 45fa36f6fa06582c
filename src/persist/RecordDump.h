#pragma once
// Readable dumps of records: every registered field under its name, strings
// as UTF-8, then whatever children the class adds (cRecord::DumpChildren).
#include <string>
#include <vector>

#include "persist/JsonWriter.h"
#include "persist/Record.h"
#include "persist/SharedList.h"

void DumpRecord(cRecord& record, cJsonWriter& out);
// The keys and values of the registered fields alone (inside an open object).
void DumpFields(cRecord& record, cJsonWriter& out);

template <class T>
void DumpVector(std::vector<T>& v, cJsonWriter& out) {
    out.BeginArray();
    for (T& element : v) DumpRecord(element, out);
    out.EndArray();
}

// A dump changes nothing, so it reads the list every holder shares.
template <class T>
void DumpVector(cSharedList<T>& v, cJsonWriter& out) {
    std::vector<T> none;
    DumpVector(v.empty() ? none : v.EditForAll(), out);
}
