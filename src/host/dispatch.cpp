#include "host/dispatch.h"

#include <windows.h>

#include <oleauto.h>

#include <array>
#include <unordered_map>

namespace brisel {
namespace {

constexpr size_t kMostArguments = 16;

// Variants that are cleared however the call ends.
template <size_t capacity>
struct Variants {
    ~Variants() {
        for (size_t i = 0; i < count; ++i)
            if (values[i].vt == VT_BSTR) SysFreeString(values[i].bstrVal);
    }
    std::array<VARIANT, capacity> values;
    size_t count = 0;
};

DISPID DispatchId(IDispatch& object, const wchar_t* name, const char* wrapper) {
    using Key = std::pair<const wchar_t*, const char*>;
    const auto hash = [](Key key) noexcept { return size_t(key.first) * 31 + size_t(key.second); };
    static std::unordered_map<Key, DISPID, decltype(hash)> known;

    if (const auto found = known.find({name, wrapper}); found != known.end()) return found->second;
    DISPID id;
    auto names = const_cast<wchar_t*>(name);
    if (const HRESULT code = object.GetIDsOfNames(IID_NULL, &names, 1, LOCALE_INVARIANT, &id); FAILED(code))
        throw HostError(code, name);
    return known[{name, wrapper}] = id;
}

std::wstring TakeText(BSTR text) {
    std::wstring copy(text ? text : L"", SysStringLen(text));
    SysFreeString(text);
    return copy;
}

[[noreturn]] void Raise(HRESULT code, EXCEPINFO& information) {
    SysFreeString(information.bstrSource);
    SysFreeString(information.bstrHelpFile);
    throw HostError(information.scode ? information.scode : code, TakeText(information.bstrDescription));
}

VARIANT& Coerce(VARIANT& value, VARTYPE type) {
    if (value.vt == type) return value;
    if (const HRESULT code = VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type); FAILED(code)) {
        VariantClear(&value);
        throw HostError(code, L"");
    }
    return value;
}

}  // namespace

HostObject::HostObject(IDispatch* object) : object_(object) {
    if (object_) object_->AddRef();
}

HostObject::~HostObject() {
    if (object_) object_->Release();
}

void HostObject::Invoke(Member member, Access access, std::initializer_list<Argument> arguments, Kind wanted,
                        void* result) const {
    if (!object_) throw HostError(E_POINTER, member.name);
    const DISPID id = DispatchId(*object_, member.name, member.wrapper);

    Variants<kMostArguments> passed;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument) {
        VARIANT& value = passed.values.at(passed.count++);
        switch (argument->kind) {
            case Kind::Nothing: value.vt = VT_EMPTY; break;
            case Kind::Boolean:
                value.vt = VT_BOOL, value.boolVal = argument->integer ? VARIANT_TRUE : 0;
                break;
            case Kind::Integer: value.vt = VT_I4, value.lVal = argument->integer; break;
            case Kind::Number: value.vt = VT_R8, value.dblVal = argument->number; break;
            case Kind::Object: value.vt = VT_DISPATCH, value.byref = argument->pointer; break;
            case Kind::IntegerOut: value.vt = VT_BYREF | VT_I4, value.byref = argument->pointer; break;
            case Kind::NumberOut: value.vt = VT_BYREF | VT_R8, value.byref = argument->pointer; break;
            case Kind::Text:
                value.vt = VT_BSTR;
                value.bstrVal = SysAllocStringLen(argument->text.data(), UINT(argument->text.size()));
                break;
        }
    }

    const bool put = access == Access::Put;
    DISPID putName = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{passed.values.data(), put ? &putName : nullptr, UINT(passed.count), put};
    const WORD flags = put                     ? DISPATCH_PROPERTYPUT
                       : access == Access::Get ? DISPATCH_PROPERTYGET
                                               : DISPATCH_METHOD;
    VARIANT answer{};
    EXCEPINFO information{};
    const HRESULT code =
        object_->Invoke(id, IID_NULL, LOCALE_INVARIANT, flags, &parameters, &answer, &information, nullptr);
    if (FAILED(code)) Raise(code, information);

    switch (wanted) {
        case Kind::Boolean: *static_cast<bool*>(result) = Coerce(answer, VT_BOOL).boolVal != 0; break;
        case Kind::Integer: *static_cast<int*>(result) = Coerce(answer, VT_I4).lVal; break;
        case Kind::Number: *static_cast<double*>(result) = Coerce(answer, VT_R8).dblVal; break;
        case Kind::Text:
            *static_cast<std::wstring*>(result) = TakeText(Coerce(answer, VT_BSTR).bstrVal);
            break;
        case Kind::Object:
            if (answer.vt != VT_EMPTY)
                *static_cast<IDispatch**>(result) = Coerce(answer, VT_DISPATCH).pdispVal;
            break;
        default:
            if (answer.vt != VT_EMPTY) VariantClear(&answer);
    }
}

}  // namespace brisel
