#include "model/history.h"

#include <ranges>
#include <utility>

namespace workbench {

void History::Add(std::unique_ptr<Change> change) {
    open_.changes.push_back(std::move(change));
    endedGroupStart_.reset();
    undone_.clear();
}

void History::BeginGroup(std::string name) {
    EndStep();
    if (groupStarts_.empty()) open_.name = std::move(name);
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
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
}

}  // namespace workbench
