// Late-bound calls to the host's automation objects.
#pragma once

#include <initializer_list>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

struct IDispatch;

namespace brisel {

// A host call failed, or was made on an object that is not there.
class HostError : public std::runtime_error {
public:
    HostError(long code, std::wstring description)
        : std::runtime_error("host call failed"), code_(code), description_(std::move(description)) {}
    long Code() const { return code_; }
    const std::wstring& Description() const { return description_; }

private:
    long code_;
    std::wstring description_;
};

// A counted reference to a host object, or to none. Copies refer to the same object.
class HostObject {
public:
    HostObject() = default;
    explicit HostObject(IDispatch* object);
    HostObject(const HostObject& other) : HostObject(other.object_) {}
    HostObject(HostObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    HostObject& operator=(HostObject other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~HostObject();

    explicit operator bool() const { return object_ != nullptr; }

protected:
    // A member's name. Dispatch ids differ between interfaces, so they are cached by the calling wrapper.
    struct Member {
        Member(const wchar_t* name, std::source_location caller = std::source_location::current())
            : name(name), wrapper(caller.function_name()) {}
        const wchar_t* name;
        const char* wrapper;
    };

    enum class Kind { Nothing, Boolean, Integer, Number, Text, Object, IntegerOut, NumberOut };

    struct Argument {
        Argument(bool value) : kind(Kind::Boolean), integer(value) {}
        Argument(int value) : kind(Kind::Integer), integer(value) {}
        Argument(double value) : kind(Kind::Number), number(value) {}
        Argument(std::wstring_view value) : kind(Kind::Text), text(value) {}
        Argument(const wchar_t* value) : Argument(std::wstring_view(value)) {}
        Argument(const HostObject& value) : kind(Kind::Object), pointer(value.object_) {}
        Argument(int* value) : kind(Kind::IntegerOut), pointer(value) {}
        Argument(double* value) : kind(Kind::NumberOut), pointer(value) {}
        template <class Code>
        requires std::is_enum_v<Code> Argument(Code value) : Argument(static_cast<int>(value)) {}

        Kind kind;
        union {
            int integer;
            double number;
            std::wstring_view text;
            void* pointer;
        };
    };

    template <class Result, class... Arguments>
    Result Get(Member member, const Arguments&... arguments) const {
        return Fetch<Result>(member, Access::Get, {Argument(arguments)...});
    }
    void Put(Member member, Argument value) const {
        Invoke(member, Access::Put, {value}, Kind::Nothing, nullptr);
    }
    template <class Result = void, class... Arguments>
    Result Call(Member member, const Arguments&... arguments) const {
        return Fetch<Result>(member, Access::Call, {Argument(arguments)...});
    }

private:
    enum class Access { Get, Put, Call };

    template <class Result>
    static constexpr Kind KindOf() {
        if (std::is_same_v<Result, bool>) return Kind::Boolean;
        if (std::is_same_v<Result, int>) return Kind::Integer;
        if (std::is_same_v<Result, double>) return Kind::Number;
        return std::is_same_v<Result, std::wstring> ? Kind::Text : Kind::Object;
    }

    template <class Result>
    Result Fetch(Member member, Access access, std::initializer_list<Argument> arguments) const {
        if constexpr (std::is_void_v<Result>) {
            Invoke(member, access, arguments, Kind::Nothing, nullptr);
        } else if constexpr (std::is_enum_v<Result>) {
            return static_cast<Result>(Fetch<int>(member, access, arguments));
        } else {
            Result result{};
            if constexpr (std::is_base_of_v<HostObject, Result>)
                Invoke(member, access, arguments, Kind::Object, &static_cast<HostObject&>(result).object_);
            else
                Invoke(member, access, arguments, KindOf<Result>(), &result);
            return result;
        }
    }

    // Makes every host call. `result` points to a value of the kind `wanted`.
    void Invoke(Member member, Access access, std::initializer_list<Argument> arguments, Kind wanted,
                void* result) const;

    IDispatch* object_ = nullptr;
};

template <class Collection>
struct HostIterator {
    auto operator*() const { return collection->get_Item(index); }
    void operator++() { ++index; }
    bool operator==(const HostIterator&) const = default;
    const Collection* collection;
    int index;
};

// A host collection, indexed from 1. A range-for reads the count once, at its start.
// `Self` keeps the dispatch ids of collections of like items apart.
template <class Self, class Item>
class HostCollection : public HostObject {
public:
    int get_Count() const { return Get<int>(L"Count"); }
    Item get_Item(int index) const { return Get<Item>(L"Item", index); }

    HostIterator<HostCollection> begin() const { return {this, 1}; }
    HostIterator<HostCollection> end() const { return {this, get_Count() + 1}; }
};

}  // namespace brisel
