#pragma once

#include <functional>

#include "model/shape.h"

namespace workbench {

// A value that lives somewhere else, such as a shape's fill: changing it here changes it there.
template <class T>
class Live {
public:
    using Edit = std::function<void(T&)>;

    // `read` gives a const T&; `change` applies an Edit wherever the value lives.
    template <class Read, class Change>
    Live(Read read, Change change)
        : place_(std::make_shared<PlaceOf<Read, Change>>(std::move(read), std::move(change))) {}
    // One that lives nowhere else.
    static Live Own(T value) {
        const auto own = std::make_shared<T>(std::move(value));
        return {[own]() -> const T& { return *own; }, [own](const Edit& edit) { edit(*own); }};
    }

    const T& operator*() const { return place_->Read(); }
    const T* operator->() const { return &place_->Read(); }
    void Change(const Edit& edit) const { place_->Change(edit); }
    void Assign(T value) const {
        Change([&](T& old) { old = value; });
    }
    template <class Field>
    void Set(Field T::*field, std::type_identity_t<Field> value) const {
        Change([&](T& whole) { whole.*field = value; });
    }

    template <class Field>
    Live<Field> Part(Field T::*field) const {
        return {[whole = *this, field]() -> const Field& { return (*whole).*field; },
                [whole = *this, field](const auto& edit) {
                    whole.Change([&](T& value) { edit(value.*field); });
                }};
    }

private:
    struct Place {
        virtual ~Place() = default;
        virtual const T& Read() const = 0;
        virtual void Change(const Edit& edit) const = 0;
    };
    template <class Reader, class Changer>
    struct PlaceOf : Place {
        PlaceOf(Reader read, Changer change) : read(std::move(read)), change(std::move(change)) {}
        const T& Read() const override { return read(); }
        void Change(const Edit& edit) const override { change(edit); }
        Reader read;
        Changer change;
    };

    std::shared_ptr<const Place> place_;
};

}  // namespace workbench
