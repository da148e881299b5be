// Binds C++ objects to automation by tables, a line per member:
//
//   const Table<Page> pageTable("Page", {
//       Get("Width", [](Page& page) { return page.Width(); }),
//       Method("SetSize", [](Page& page, double width, double height) { page.SetSize(width, height); }),
//   });
//
// A lambda's first parameter is the object. The others may be bool, int, double, std::string, an enumeration,
// double& or int& (out), a bound T& or shared_ptr<T> (which may be none), or any type with a Parameter of its
// own. It may return those values, a shared_ptr to a bound type, or a bound type by value. Several tables may
// add to one interface.
#pragma once

#include <initializer_list>
#include <typeinfo>
#include <utility>

#include "automation/server.h"
#include "geometry/error.h"

struct tagVARIANT;

namespace workbench {

// An argument or a result of a call.
class Value {
public:
    explicit Value(tagVARIANT* variant = nullptr) : variant_(variant) {}

    bool Boolean() const;
    int Integer() const;
    // Finite, and within what a drawing can hold.
    double Number() const;
    std::string Text() const;
    bool IsText() const;
    int& IntegerOut() const;
    double& NumberOut() const;
    // Any automation object, ours or the caller's.
    IDispatch& Dispatch() const;
    // None when the value is no object, or one of another type.
    template <class T>
    std::shared_ptr<T> Find() const {
        return std::static_pointer_cast<T>(Target(typeid(T)));
    }
    bool IsNothing() const;
    [[noreturn]] static void WrongType();

    void Set(bool value) const;
    void Set(int value) const;
    void Set(double value) const;
    void Set(const std::string& value) const;
    template <class T>
    void Set(std::shared_ptr<T> object) const {
        SetObject(typeid(T), std::move(object));
    }
    template <class T>
    void Set(T value) const {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
            Set(int(value));
        else if constexpr (std::is_same_v<T, std::string>)
            Set(std::as_const(value));
        else
            Set(std::make_shared<T>(std::move(value)));
    }

private:
    std::shared_ptr<void> Target(const std::type_info& type) const;
    void SetObject(const std::type_info& type, std::shared_ptr<void> target) const;

    tagVARIANT* variant_;
};

// How a lambda's parameter is taken from an argument. An enumeration is not checked: see Within.
template <class T>
struct Parameter {
    static T From(Value value) {
        if constexpr (std::is_same_v<T, Value>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value.Boolean();
        else if constexpr (std::is_same_v<T, double>)
            return value.Number();
        else if constexpr (std::is_same_v<T, std::string>)
            return value.Text();
        else if constexpr (std::is_same_v<T, double&>)
            return value.NumberOut();
        else if constexpr (std::is_same_v<T, int&>)
            return value.IntegerOut();
        else if constexpr (!std::is_reference_v<T>)
            return T(value.Integer());
        else {
            const auto object = value.Find<std::remove_cvref_t<T>>();
            if (!object) Value::WrongType();
            // Shapes, layers and pages stay known to their holders after they are deleted.
            if constexpr (requires { object->InDocument(); })
                if (!object->InDocument()) throw Error("the object has been deleted");
            return *object;
        }
    }
};

template <class T>
struct Parameter<std::shared_ptr<T>> {
    static std::shared_ptr<T> From(Value value) {
        if (value.IsNothing()) return nullptr;
        Parameter<T&>::From(value);
        return value.Find<T>();
    }
};

// A number or a code, refused outside its range.
template <class T>
T Within(T value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    if (value < least || value > most) throw Error("a value is out of range");
    return value;
}

// An index that counts from 1, as a place that counts from 0.
size_t PlaceOf(int index, size_t count);

struct Member {
    enum class Access { Get, Put, Method };
    // The object itself is argument 0.
    using Thunk = void (*)(const Value* arguments, Value result);

    const char* name;
    Access access;
    size_t argumentCount;
    Thunk thunk;
};

template <class Lambda, class Result, class... Parameters>
constexpr Member Bind(const char* name, Member::Access access, Result (Lambda::*)(Parameters...) const) {
    return {name, access, sizeof...(Parameters) - 1, [](const Value* arguments, Value result) {
                [&]<size_t... i>(std::index_sequence<i...>) {
                    if constexpr (std::is_void_v<Result>)
                        Lambda()(Parameter<Parameters>::From(arguments[i])...);
                    else
                        result.Set(Lambda()(Parameter<Parameters>::From(arguments[i])...));
                }
                (std::index_sequence_for<Parameters...>());
            }};
}

template <class Lambda>
constexpr Member Get(const char* name, Lambda) {
    return Bind(name, Member::Access::Get, &Lambda::operator());
}
template <class Lambda>
constexpr Member Put(const char* name, Lambda) {
    return Bind(name, Member::Access::Put, &Lambda::operator());
}
template <class Lambda>
constexpr Member Method(const char* name, Lambda) {
    return Bind(name, Member::Access::Method, &Lambda::operator());
}

void AddMembers(const std::type_info& type, const char* interfaceName, std::initializer_list<Member> members);

// Gives each of the types these members.
template <class... Types>
struct Table {
    Table(const char* interfaceName, std::initializer_list<Member> members) {
        (AddMembers(typeid(Types), interfaceName, members), ...);
    }
    // For types that another table names.
    explicit Table(std::initializer_list<Member> members) : Table(nullptr, members) {}
};

}  // namespace workbench
