#pragma once

#include <memory>

namespace workbench {

// A value that is rare and large, and so kept apart: copies share it until one of them is edited.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(T value) : value_(std::make_shared<T>(std::move(value))) {}

    const T& operator*() const {
        static const T plain;
        return value_ ? *value_ : plain;
    }
    const T* operator->() const { return &**this; }
    T& Edit() {
        if (value_.use_count() != 1) value_ = std::make_shared<T>(**this);
        return *value_;
    }
    bool operator==(const Shared& other) const { return value_ == other.value_ || **this == *other; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace workbench
