#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace workbench {

// A sequence of distinct objects, in which finding an item by its place, finding an item's place, inserting
// and erasing are all logarithmic, and walking in order is constant a step. It is a treap counted by size.
// Its entries are kept in a few blocks that double in size, and are found by their items in a table of their
// own, so that a long list is not one small block of memory an item: the heap slows down with the number of
// blocks that it holds.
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

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool Contains(const T& item) const { return EntryOf(item); }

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
        const Entry* entry = EntryOf(item);
        if (!entry) throw std::out_of_range("the item is not in the list");
        size_t index = SizeOf(entry->child[0]);
        for (; entry->parent; entry = entry->parent)
            if (SideOf(entry)) index += SizeOf(entry->parent->child[0]) + 1;
        return index;
    }

    void Insert(size_t index, Item item) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Rehash(std::max<size_t>(8, slots_.size() * 2));
        Entry* entry = MakeEntry();
        slots_[SlotOf(item.get())] = entry;
        ++count_;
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
        if (slots_.empty()) return;
        const size_t slot = SlotOf(&item);
        Entry* entry = slots_[slot];
        if (!entry) return;
        Unlist(slot);
        while (entry->child[0] && entry->child[1])
            Lift(entry->child[entry->child[1]->priority > entry->child[0]->priority]);
        Entry* heir = entry->child[entry->child[1] != nullptr];
        LinkTo(entry) = heir;
        if (heir) heir->parent = entry->parent;
        for (Entry* above = entry->parent; above; above = above->parent) --above->size;
        cursor_ = nullptr;
        *entry = {};
        entry->parent = spare_;
        spare_ = entry;
    }

    void Clear() {
        // This gives back the memory too, so nothing is kept for the size that the list once had.
        root_ = nullptr, cursor_ = nullptr, spare_ = nullptr, next_ = nullptr, end_ = nullptr;
        count_ = 0, made_ = 0;
        decltype(blocks_)().swap(blocks_);
        decltype(slots_)().swap(slots_);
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

    Entry* MakeEntry() {
        if (Entry* spare = spare_) {
            spare_ = std::exchange(spare->parent, nullptr);
            return spare;
        }
        if (next_ == end_) {
            const size_t count = std::max<size_t>(4, made_);
            blocks_.push_back(std::make_unique<Entry[]>(count));
            next_ = blocks_.back().get(), end_ = next_ + count;
            made_ += count;
        }
        return next_++;
    }

    // None when the item is not in the list.
    Entry* EntryOf(const T& item) const { return slots_.empty() ? nullptr : slots_[SlotOf(&item)]; }

    // Where the item's entry is in the table, or where it would go. Entries are placed by linear probing.
    size_t SlotOf(const T* item) const {
        const size_t mask = slots_.size() - 1;
        size_t slot = Home(item);
        while (slots_[slot] && slots_[slot]->item.get() != item) slot = (slot + 1) & mask;
        return slot;
    }
    size_t Home(const T* item) const {
        return size_t((uint64_t(uintptr_t(item)) * 0x9E3779B97F4A7C15u) >> shift_);
    }

    // Takes an entry out of the table, and moves up those after it that would no longer be found.
    void Unlist(size_t hole) {
        const size_t mask = slots_.size() - 1;
        for (size_t slot = (hole + 1) & mask; slots_[slot]; slot = (slot + 1) & mask) {
            const size_t home = Home(slots_[slot]->item.get());
            if (((slot - home) & mask) >= ((slot - hole) & mask)) {
                slots_[hole] = slots_[slot];
                hole = slot;
            }
        }
        slots_[hole] = nullptr;
        --count_;
    }

    void Rehash(size_t count) {
        std::vector<Entry*> old(count, nullptr);
        old.swap(slots_);
        shift_ = 64 - std::countr_zero(count);
        for (Entry* entry : old)
            if (entry) slots_[SlotOf(entry->item.get())] = entry;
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

    std::vector<std::unique_ptr<Entry[]>> blocks_;
    // The unused part of the last block, and the entries of erased items, linked by their parents.
    Entry *next_ = nullptr, *end_ = nullptr, *spare_ = nullptr;
    size_t made_ = 0;
    // A power of two of them, or none.
    std::vector<Entry*> slots_;
    int shift_ = 64;
    size_t count_ = 0;
    Entry* root_ = nullptr;
    mutable const Entry* cursor_ = nullptr;
    mutable uint32_t cursorIndex_ = 0;
    uint32_t seed_ = 1;
};

}  // namespace workbench
