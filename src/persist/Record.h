#pragma once
// cRecord: base of every persistent object. A class lists its members once in
// RegisterFields(version); Load, Save, reset, copy and compare walk that list.
//
// The list is not kept in the record: it is worked out once per class and data
// version as offsets from the record (cFieldLayout), so records stay small (an
// empty stage cell costs only its members) and a copied record can never hold
// pointers into another one. RegisterFields may depend on the version only.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "persist/FieldLayout.h"

class cJsonWriter;
class cReader;
class cWriter;

struct FieldEntry {
    void* data;        // first element
    int32_t count;     // number of elements, at least 1
    int8_t size;       // element width: 1, 2, 4 or 8 (8 is a double)
    eFieldKind kind;   // how a dump shows the elements
    const char* name;  // for dumps; never stored in a file
};

struct StringEntry {
    std::string* str;
    const char* name;
};

struct cFieldList {
    std::vector<FieldEntry> fields;
    std::vector<StringEntry> strings;
};

namespace record_detail {
// The list RegisterFields is filling right now (one per thread). Constant-
// initialised so that registering a field is a plain append, which matters
// for a stage of a million records.
extern constinit thread_local cFieldList* tl_pCollecting;
[[noreturn]] void ThrowBadRegistration();
}  // namespace record_detail

class cRecord {
public:
    virtual ~cRecord() = default;

    virtual void PrepareFields(int /*version*/) {}
    virtual void RegisterFields(int /*version*/) {}
    virtual void Load(cReader& in);
    virtual void Save(cWriter& out);
    // Adds the children a class writes behind its fields to a readable dump
    // (keys and values inside the record's JSON object).
    virtual void DumpChildren(cJsonWriter& /*out*/) {}

    void ResetFields();
    void CopyFields(cRecord& other);
    int EqualFields(cRecord& other);
    void StripCR();

    // Whole files. A load goes into a scratch copy and is committed only when the
    // file was read without damage, so a failed load leaves this record as it was.
    int LoadFile(const std::string& path);
    int SaveFile(const std::string& path);
    int LoadNewestFile(const std::string& path, const std::string& extension);

    // The registration list for `version`, filled by RegisterFields.
    void CollectFields(int version, cFieldList& list);
    // The same list as offsets, worked out once per class and version.
    virtual const cFieldLayout& Layout(int version) = 0;

    // Scratch copies for the all-or-nothing load (see cRecordOf).
    virtual std::unique_ptr<cRecord> CloneRecord() const = 0;
    virtual void TakeRecord(cRecord&& loaded) = 0;

protected:
    cRecord() = default;
    cRecord(const cRecord&) = default;
    cRecord& operator=(const cRecord&) = default;

    void ClearFields();
    // `count` elements starting at `member`; the element type must have the
    // width the operation names, which the compiler checks.
    template <class T>
    void AddBytes(T* member, int count = 1, const char* name = nullptr) { AddField<1>(member, count, name); }
    template <class T>
    void AddWords(T* member, int count = 1, const char* name = nullptr) { AddField<2>(member, count, name); }
    template <class T>
    void AddDwords(T* member, int count = 1, const char* name = nullptr) { AddField<4>(member, count, name); }
    void AddDoubles(double* member, int count = 1, const char* name = nullptr) { AddField<8>(member, count, name); }
    void AddString(std::string* member, const char* name = nullptr);

private:
    // EqualFields of two records of one class: their integer fields as runs of bytes.
    bool SameClassEqual(const cFieldLayout& layout, cRecord& other);

    template <int Width, class T>
    void AddField(T* member, int count, const char* name) {
        static_assert(std::is_trivially_copyable_v<T>, "only plain members are registered");
        static_assert(sizeof(T) == Width, "member width does not match the registration");
        constexpr eFieldKind kind = std::is_floating_point_v<T> ? eFieldKind::kFloat
                                    : std::is_signed_v<T>       ? eFieldKind::kSigned
                                                                : eFieldKind::kUnsigned;
        AddEntry(FieldEntry{member, count, static_cast<int8_t>(Width), kind, name});
    }
    void AddEntry(const FieldEntry& entry) {
        cFieldList* list = record_detail::tl_pCollecting;
        if (!list || entry.count < 1) [[unlikely]]
            record_detail::ThrowBadRegistration();
        list->fields.push_back(entry);
    }
};

// Implements the scratch-copy operations and the layout cache for a concrete
// record class, which is final so that its layouts are its own:
//   class cEdFoo : public cRecordOf<cEdFoo> { ... };
template <class Derived, class Base = cRecord>
class cRecordOf : public Base {
public:
    const cFieldLayout& Layout(int version) final {
        static cLayoutCache cache;
        Derived& self = static_cast<Derived&>(*this);
        return cache.Get(self, version, &self, sizeof(Derived));
    }
    std::unique_ptr<cRecord> CloneRecord() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void TakeRecord(cRecord&& loaded) override {
        static_cast<Derived&>(*this) = std::move(static_cast<Derived&>(loaded));
    }
};
