#pragma once
// A list that copies share until one of them is changed (copy on write). A
// stage holds the same behaviour in thousands of cells; sharing it makes a
// copy of a character a pointer instead of a kilobyte in five allocations.
//
// Reading goes through const access; Edit() gives the holder a list of its
// own first. Keep the reference Edit() returns only while nothing copies or
// assigns this list: a copy made meanwhile would see the changes.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class cSharedList {
public:
    cSharedList() = default;

    const std::vector<T>& Items() const { return m_pItems ? *m_pItems : Empty(); }
    std::size_t size() const { return m_pItems ? m_pItems->size() : 0; }
    bool empty() const { return size() == 0; }
    typename std::vector<T>::const_iterator begin() const { return Items().begin(); }
    typename std::vector<T>::const_iterator end() const { return Items().end(); }
    const T& operator[](std::size_t i) const { return Items()[i]; }

    // This holder's own list, copied from the shared one when others hold it.
    std::vector<T>& Edit() {
        if (!m_pItems)
            m_pItems = std::make_shared<std::vector<T>>();
        else if (m_pItems.use_count() > 1)
            m_pItems = std::make_shared<std::vector<T>>(*m_pItems);
        return *m_pItems;
    }
    void Assign(std::vector<T> items) {
        m_pItems = items.empty() ? nullptr : std::make_shared<std::vector<T>>(std::move(items));
    }
    void clear() { m_pItems.reset(); }

    // The list every holder shares, for a change each of them would make
    // alike: bringing the records in line with the project's lists. Only for a
    // list that is not empty.
    std::vector<T>& EditForAll() { return *m_pItems; }

    bool SharedWith(const cSharedList& other) const { return m_pItems == other.m_pItems; }
    // How many lists share these items (0 for an empty list).
    long Holders() const { return m_pItems.use_count(); }

    friend bool operator==(const cSharedList& a, const cSharedList& b) {
        return a.m_pItems == b.m_pItems || a.Items() == b.Items();
    }

private:
    static const std::vector<T>& Empty() {
        static const std::vector<T> none;
        return none;
    }

    std::shared_ptr<std::vector<T>> m_pItems;  // null while empty
};

// Lets lists read one by one (the cells of a stage file) share what they
// hold alike: each is compared with the few distinct lists seen last.
template <class T>
class cListSharing {
public:
    void Share(cSharedList<T>& list) {
        if (list.empty()) return;
        for (std::size_t i = 0; i < m_Recent.size(); ++i) {
            if (m_Recent[i].SharedWith(list) || m_Recent[i] == list) {
                list = m_Recent[i];
                std::rotate(m_Recent.begin(), m_Recent.begin() + static_cast<std::ptrdiff_t>(i),
                            m_Recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return;
            }
        }
        if (m_Recent.size() == kRecent) m_Recent.pop_back();
        m_Recent.insert(m_Recent.begin(), list);
    }

private:
    static constexpr std::size_t kRecent = 8;
    std::vector<cSharedList<T>> m_Recent;  // most recently matched first
};
