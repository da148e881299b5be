// For the places that no exception may leave: destructors, window procedures and the host's calls.
#pragma once

namespace brisel {

// False when the step failed.
template <class Step>
bool Attempt(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

// For a step that puts the host back in order: one failure is no reason to leave it frozen.
template <class Step>
void Insist(Step&& step) noexcept {
    if (!Attempt(step)) Attempt(step);
}

// A scope guard is neither copied nor moved.
struct Scope {
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// Runs a step when the scope ends, however it ends.
template <class Step>
class [[nodiscard]] Finally : Scope {
public:
    explicit Finally(Step step) : step_(step) {}
    ~Finally() { Insist(step_); }

private:
    Step step_;
};

}  // namespace brisel
