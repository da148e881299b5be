#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace workbench {

// Undo and redo. A change is a function that swaps what is with what was, so calling it again redoes it.
class History {
public:
    // Makes a change and records it.
    template <class Swap>
    void Apply(Swap swap) {
        swap();
        Record(std::move(swap));
    }
    // Records a change that the caller makes.
    template <class Swap>
    void Record(Swap swap) {
        open_.changes.Add(std::move(swap));
        Recorded();
    }
    // Changes a field of an object that `owner` keeps alive.
    template <class Value>
    void Set(std::shared_ptr<void> owner, Value& field, Value value) {
        if (field != value) Apply([owner, &field, value]() mutable { std::swap(field, value); });
    }

    // Groups nest, and the outermost is one step. Ending one that is not open does nothing.
    void BeginGroup(std::string name);
    void EndGroup();
    size_t OpenGroups() const { return groupStarts_.size(); }
    // Outside a group, makes one step of the changes since the last.
    void EndStep();

    // Inside a group, takes back for good the inner group that has just ended, or else the open one's
    // changes.
    void Undo();
    // Inside a group, the step redone becomes part of it.
    void Redo();
    size_t UndoSteps() const { return done_.size(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The same whenever undo and redo have led to the same state.
    uint64_t Version() const { return done_.empty() ? 0 : done_.back().version; }
    std::string LastStepName() const { return done_.empty() ? "" : done_.back().name; }

    // Changes under one stamp are undone together, so an object needs recording only once under it.
    uint64_t Stamp() const { return stamp_; }

private:
    struct Change {
        virtual ~Change() = default;
        virtual void Swap() = 0;
    };
    template <class Function>
    struct ChangeOf : Change {
        explicit ChangeOf(Function function) : function(std::move(function)) {}
        void Swap() override { function(); }
        Function function;
    };
    // The changes of one step, in order. They are kept one after another in blocks that grow, so that a step
    // of many changes is a few large blocks of memory and not one block a change: the heap slows down with
    // the number of blocks that it holds.
    class Changes {
    public:
        Changes() = default;
        Changes(Changes&& other) noexcept { *this = std::move(other); }
        Changes& operator=(Changes&& other) noexcept;
        ~Changes() { Clear(); }

        template <class Function>
        void Add(Function function) {
            void* room = Room(sizeof(ChangeOf<Function>), alignof(ChangeOf<Function>));
            if (changes_.size() == changes_.capacity())
                changes_.reserve(std::max<size_t>(8, 2 * changes_.size()));
            changes_.push_back(new (room) ChangeOf<Function>(std::move(function)));
        }
        size_t size() const { return changes_.size(); }
        bool empty() const { return changes_.empty(); }
        Change* back() const { return changes_.back(); }
        // Its room is given back with the step.
        void pop_back() {
            changes_.back()->~Change();
            changes_.pop_back();
        }
        // Takes the other's changes after these.
        void Append(Changes&& other);
        auto begin() const { return changes_.begin(); }
        auto end() const { return changes_.end(); }

    private:
        void* Room(size_t size, size_t alignment);
        void Clear();

        std::vector<Change*> changes_;
        std::vector<std::unique_ptr<std::byte[]>> blocks_;
        std::byte* free_ = nullptr;
        size_t left_ = 0;
    };
    struct Step {
        std::string name;
        Changes changes;
        uint64_t version = 0;
    };

    void Recorded();
    void Discard(size_t from);

    std::vector<Step> done_, undone_;
    Step open_;
    std::vector<size_t> groupStarts_;
    bool unnamedGroup_ = false;
    // Where the inner group began that ended after the last change.
    std::optional<size_t> endedGroupStart_;
    uint64_t stamp_ = 1;
};

}  // namespace workbench
