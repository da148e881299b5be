/*
 * Gathers recorded changes into steps and moves these between done_ and undone_. Changes collect
 * in open_ until EndStep closes them into a step, which waits while a group is open. Each change
 * swaps old and new state, so Undo calls them last to first and Redo first to last. stamp_ only
 * rises, and gives each closed step its version.
 */
#include "model/history.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>

namespace workbench {

History::Changes& History::Changes::operator=(Changes&& other) noexcept {
    Clear();
    changes_ = std::exchange(other.changes_, {});
    blocks_ = std::exchange(other.blocks_, {});
    free_ = std::exchange(other.free_, nullptr);
    left_ = std::exchange(other.left_, 0);
    return *this;
}

void* History::Changes::Room(size_t size, size_t alignment) {
    constexpr size_t kFirstBlock = 256, kLargestBlock = 64 << 10;
    void* at = free_;
    if (!at || !std::align(alignment, size, at, left_)) {
        // Blocks double from 256 bytes up to 64 KB, so the third has 1024 unless one change needs
        // more. The added alignment lets std::align succeed wherever a new block starts.
        const size_t block = std::max(
            size + alignment, std::min(kFirstBlock << std::min<size_t>(blocks_.size(), 16), kLargestBlock));
        blocks_.push_back(std::make_unique<std::byte[]>(block));
        at = blocks_.back().get(), left_ = block;
        std::align(alignment, size, at, left_);
    }
    free_ = static_cast<std::byte*>(at) + size;
    left_ -= size;
    return at;
}

void History::Changes::Append(Changes&& other) {
    changes_.insert(changes_.end(), other.changes_.begin(), other.changes_.end());
    std::ranges::move(other.blocks_, std::back_inserter(blocks_));
    // The blocks belong to this object now, so the other forgets its changes without destroying
    // them.
    other.changes_.clear();
    other.blocks_.clear();
    other.free_ = nullptr, other.left_ = 0;
}

void History::Changes::Clear() {
    // The changes were built in place, so their destructors are called by hand, before their
    // blocks go.
    for (Change* change : changes_) change->~Change();
    changes_.clear();
    blocks_.clear();
    free_ = nullptr, left_ = 0;
}

void History::Recorded() {
    endedGroupStart_.reset();
    undone_.clear();
}

void History::BeginGroup(std::string name) {
    EndStep();
    if (groupStarts_.empty()) unnamedGroup_ = name.empty(), open_.name = std::move(name);
    groupStarts_.push_back(open_.changes.size());
    endedGroupStart_.reset();
    ++stamp_;
}

void History::EndGroup() {
    if (groupStarts_.empty()) return;
    endedGroupStart_ = groupStarts_.back();
    groupStarts_.pop_back();
    ++stamp_;
    EndStep();
}

void History::EndStep() {
    if (!groupStarts_.empty()) return;
    open_.name = open_.changes.empty() ? "" : open_.name;
    if (open_.changes.empty()) return;
    open_.version = ++stamp_;
    done_.push_back(std::exchange(open_, {}));
}

void History::Discard(size_t from) {
    for (; open_.changes.size() > from; open_.changes.pop_back()) open_.changes.back()->Swap();
    endedGroupStart_.reset();
}

void History::Undo() {
    EndStep();
    ++stamp_;
    // EndStep empties open_ outside a group, so here groupStarts_ has an entry. With five changes
    // and an inner group just ended that began at 3, the fifth and then the fourth are taken back.
    if (!open_.changes.empty()) return Discard(endedGroupStart_.value_or(groupStarts_.back()));
    if (done_.empty()) return;
    for (const auto& change : std::views::reverse(done_.back().changes)) change->Swap();
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
}

void History::Redo() {
    EndStep();
    ++stamp_;
    if (undone_.empty()) return;
    for (const auto& change : undone_.back().changes) change->Swap();
    if (groupStarts_.empty()) {
        done_.push_back(std::move(undone_.back()));
    } else {
        // An unnamed group is called after the last step that it gathers.
        if (unnamedGroup_) open_.name = undone_.back().name;
        // Recorded is not called, so the steps left in undone_ can still be redone.
        open_.changes.Append(std::move(undone_.back().changes));
        endedGroupStart_.reset();
    }
    undone_.pop_back();
}

}  // namespace workbench
