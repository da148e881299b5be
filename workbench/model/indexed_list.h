#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace workbench {

// A sequence of distinct objects, in which finding an item by its place, finding an item's place, inserting
// and erasing are all logarithmic, and walking in order is constant a step. It is a treap counted by size.
template <class T>
class IndexedList {
    struct Entry {
        std::shared_ptr<T> item;
        Entry *parent = nullptr, *child[2] = {};
        uint32_t size = 1, priority = 0;
    };

public:
    using Item = std::shared_ptr<T>;

    IndexedList() = default;
    IndexedList(const IndexedList&) = delete;
    IndexedList& operator=(const IndexedList&) = delete;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool Contains(const T& item) const { return entries_.contains(&item); }

    const Item& operator[](size_t index) const {
        if (cursor_ && (index == cursorIndex_ + 1 || index + 1 == cursorIndex_))
            cursor_ = Neighbour(cursor_, index > cursorIndex_);
        else if (!cursor_ || index != cursorIndex_)
            cursor_ = Find(index);
        cursorIndex_ = index;
        return cursor_->item;
    }
    const Item& back() const { return (*this)[size() - 1]; }

    size_t IndexOf(const T& item) const {
        const Entry* entry = &entries_.at(&item);
        size_t index = SizeOf(entry->child[0]);
        for (; entry->parent; entry = entry->parent)
            if (SideOf(entry)) index += SizeOf(entry->parent->child[0]) + 1;
        return index;
    }

    void Insert(size_t index, Item item) {
        Entry* entry = &entries_[item.get()];
        entry->item = std::move(item);
        entry->priority = seed_ = seed_ * 1664525 + 1013904223;
        Entry** link = &root_;
        while (Entry* at = *link) {
            ++at->size;
            entry->parent = at;
            const bool after = index > SizeOf(at->child[0]);
            if (after) index -= SizeOf(at->child[0]) + 1;
            link = &at->child[after];
        }
        *link = entry;
        while (entry->parent && entry->priority > entry->parent->priority) Lift(entry);
        cursor_ = nullptr;
    }
    void Append(Item item) { Insert(size(), std::move(item)); }

    void Erase(const T& item) {
        const auto found = entries_.find(&item);
        if (found == entries_.end()) return;
        Entry* entry = &found->second;
        while (entry->child[0] && entry->child[1])
            Lift(entry->child[entry->child[1]->priority > entry->child[0]->priority]);
        Entry* heir = entry->child[entry->child[1] != nullptr];
        LinkTo(entry) = heir;
        if (heir) heir->parent = entry->parent;
        for (Entry* above = entry->parent; above; above = above->parent) --above->size;
        cursor_ = nullptr;
        entries_.erase(found);
    }

    void Clear() {
        root_ = nullptr, cursor_ = nullptr;
        // Unlike clear(), this costs nothing for the size that the list once had.
        decltype(entries_)().swap(entries_);
    }

    struct Iterator {
        const Item& operator*() const { return entry->item; }
        void operator++() { entry = Neighbour(entry, true); }
        bool operator==(const Iterator&) const = default;
        const Entry* entry;
    };
    Iterator begin() const { return {empty() ? nullptr : Find(0)}; }
    Iterator end() const { return {nullptr}; }

    // A copy, to walk while the list changes.
    std::vector<Item> Items() const {
        std::vector<Item> items;
        items.reserve(size());
        for (const Item& item : *this) items.push_back(item);
        return items;
    }

private:
    static uint32_t SizeOf(const Entry* entry) { return entry ? entry->size : 0; }
    static bool SideOf(const Entry* entry) { return entry->parent->child[1] == entry; }
    Entry*& LinkTo(Entry* entry) { return entry->parent ? entry->parent->child[SideOf(entry)] : root_; }

    static const Entry* Neighbour(const Entry* entry, bool side) {
        if (entry->child[side]) {
            for (entry = entry->child[side]; entry->child[!side];) entry = entry->child[!side];
            return entry;
        }
        while (entry->parent && SideOf(entry) == side) entry = entry->parent;
        return entry->parent;
    }

    const Entry* Find(size_t index) const {
        for (const Entry* entry = root_;;) {
            const size_t before = SizeOf(entry->child[0]);
            if (index == before) return entry;
            entry = entry->child[index > before];
            if (index > before) index -= before + 1;
        }
    }

    // Rotates an entry above its parent.
    void Lift(Entry* entry) {
        Entry* parent = entry->parent;
        const bool side = SideOf(entry);
        LinkTo(parent) = entry;
        entry->parent = parent->parent;
        parent->child[side] = entry->child[!side];
        if (parent->child[side]) parent->child[side]->parent = parent;
        entry->child[!side] = parent;
        parent->parent = entry;
        entry->size = parent->size;
        parent->size = SizeOf(parent->child[0]) + SizeOf(parent->child[1]) + 1;
    }

    std::unordered_map<const T*, Entry> entries_;
    Entry* root_ = nullptr;
    mutable const Entry* cursor_ = nullptr;
    mutable uint32_t cursorIndex_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace workbench
