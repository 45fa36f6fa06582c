#pragma once
// m_bbInherit: one byte flag per inheritance group (1 = the group is taken
// from the source entry). Every stage cell holds three records with such a
// vector, so the flags live inside the record: a vector up to the group count
// (and a little beyond, to fill the alignment) never allocates. Only a longer
// vector, which only damaged data can hold, moves to the heap so that it
// still round-trips unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

#include "base/CheckedIndex.h"
#include "persist/ByteStream.h"
#include "persist/JsonWriter.h"

template <std::size_t Groups>
class cInheritFlags {
public:
    // One clear flag per group: the state of a new record.
    cInheritFlags() : m_Size(Groups) { std::fill_n(m_Inline, kInlineCapacity, uint8_t{0}); }

    cInheritFlags(const cInheritFlags& other) : cInheritFlags() { assign(other.Span()); }
    cInheritFlags& operator=(const cInheritFlags& other) {
        if (this != &other) assign(other.Span());
        return *this;
    }
    cInheritFlags(cInheritFlags&& other) noexcept { TakeFrom(other); }
    cInheritFlags& operator=(cInheritFlags&& other) noexcept {
        if (this != &other) TakeFrom(other);
        return *this;
    }
    ~cInheritFlags() = default;

    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    uint8_t* data() { return m_pHeap ? m_pHeap.get() : m_Inline; }
    const uint8_t* data() const { return m_pHeap ? m_pHeap.get() : m_Inline; }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + m_Size; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + m_Size; }
    std::span<const uint8_t> Span() const { return {data(), m_Size}; }

    // Index-checked like every container of the editor.
    uint8_t& operator[](std::size_t i) {
        if (i >= m_Size) {
            ReportBadIndex(static_cast<long long>(i), m_Size, 1);
            return data()[0];
        }
        return data()[i];
    }
    uint8_t operator[](std::size_t i) const { return const_cast<cInheritFlags&>(*this)[i]; }

    // True when flag i exists and is set.
    bool IsSet(std::size_t i) const { return i < m_Size && data()[i] != 0; }

    // New flags are 0.
    void resize(std::size_t n) {
        if (n <= kInlineCapacity) {
            if (m_pHeap) {
                std::memcpy(m_Inline, m_pHeap.get(), n);
                m_pHeap.reset();
            }
            if (n > m_Size) std::fill(m_Inline + m_Size, m_Inline + n, uint8_t{0});
        } else if (n != m_Size) {
            auto grown = std::make_unique<uint8_t[]>(n);  // zeroed
            std::memcpy(grown.get(), data(), std::min<std::size_t>(m_Size, n));
            m_pHeap = std::move(grown);
        }
        m_Size = static_cast<uint32_t>(n);
    }

    void assign(std::span<const uint8_t> flags) {
        if (flags.data() == data() && flags.size() == m_Size) return;
        resize(0);
        resize(flags.size());
        std::copy(flags.begin(), flags.end(), data());
    }

    // Every flag 0, the length kept.
    void ClearAll() { std::fill(begin(), end(), uint8_t{0}); }

    friend bool operator==(const cInheritFlags& a, const cInheritFlags& b) {
        return std::ranges::equal(a.Span(), b.Span());
    }

    // On file: u32 count, then one byte per flag. The stored count is kept:
    // a flag costs only its own stored byte, so the bytes left bound it.
    void Load(cReader& in) {
        uint32_t n = in.U32();
        if (!in.CheckCount(n, std::numeric_limits<uint32_t>::max(), 1, 1)) return;
        resize(0);
        resize(n);
        in.Read(data(), n);
    }
    void Save(cWriter& out) const {
        out.U32(m_Size);
        out.Write(data(), m_Size);
    }
    void Dump(cJsonWriter& out) const {
        out.BeginArray();
        for (uint8_t flag : Span()) out.Int(flag);
        out.EndArray();
    }

private:
    // The group count rounded up so that the whole vector fills its 8-byte slots.
    static constexpr std::size_t kInlineCapacity = (Groups + sizeof(uint32_t) + 7) / 8 * 8 - sizeof(uint32_t);

    void TakeFrom(cInheritFlags& other) {
        m_pHeap = std::move(other.m_pHeap);
        m_Size = other.m_Size;
        std::memcpy(m_Inline, other.m_Inline, kInlineCapacity);
        other.m_Size = 0;
    }

    std::unique_ptr<uint8_t[]> m_pHeap;  // all flags, when there are more than kInlineCapacity
    uint32_t m_Size;
    uint8_t m_Inline[kInlineCapacity];
};
