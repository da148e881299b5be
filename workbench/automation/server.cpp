/*
 * Serves the registered tables of members as COM automation objects that a script calls by name.
 * GetIDsOfNames turns a name into a dispatch id; Invoke then picks the member by id, kind of
 * access and argument count and runs its thunk, with Value reading and writing the VARIANTs. A
 * result that is an object is wrapped in a new Object, which shares ownership of its target. The
 * registry lasts as long as the program, whereas calls, failures and held objects are counted on
 * the current Server, so one must exist before an object is made or called.
 */
#include "automation/server.h"

#include <windows.h>

#include <oleauto.h>

#include <unordered_map>

#include "automation/binding.h"
#include "automation/unicode.h"

namespace workbench {
namespace {

// Sizes the array in Call, which has one more place for the object itself. A member with more than
// sixteen arguments needs this raised.
constexpr size_t kMostArguments = 16;

// Set by the constructor of Server and cleared by its destructor.
Server* current = nullptr;

// The inner list holds the members that share a name, such as the Get and the Put of Width. It is
// empty for an id that only other interfaces use.
struct Interface {
    const char* name = "";
    // By dispatch id.
    std::vector<std::vector<Member>> members;
};

// A name has the same dispatch id in every interface.
struct Registry {
    // The registry is created at first use, so tables that are set up during static initialization
    // can register in whatever order their source files come.
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }
    // In one statically linked program a type has one type_info, so its address will do as a key.
    std::unordered_map<const std::type_info*, Interface> interfaces;
    std::unordered_map<std::string, DISPID> ids;
};

class Object final : public IDispatch {
public:
    Object(const std::type_info& type, std::shared_ptr<void> target)
        : type(type), target(std::move(target)), interface_(Registry::Instance().interfaces[&type]) {
        ++current->objectsHeld;
    }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
        if (*object) AddRef();
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
    STDMETHODIMP_(ULONG) Release() override {
        if (--references_ > 0) return references_;
        // A script may release an object after the server is gone, and then there is no count left
        // to keep.
        if (current) --current->objectsHeld;
        delete this;
        return 0;
    }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    // Looks up only the first name, and case matters. A name that exists in another interface
    // alone is refused as well.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        const auto& ids = Registry::Instance().ids;
        const std::string name = Utf8(names[0]);
        if (const auto found = ids.find(name); found != ids.end() && Has(found->second)) {
            *id = found->second;
            return S_OK;
        }
        Report(name, "the workbench has no such member");
        return DISP_E_UNKNOWNNAME;
    }

    // Every call passes here.
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT*) override {
        const char* name = Has(id) ? interface_.members[id][0].name : "?";
        ++current->calls;
        // A call stopped here does not run, adds no line to failures and ends no step in the
        // history.
        if (current->sabotage && current->sabotage(current->calls, interface_.name, name)) return E_FAIL;
        HRESULT outcome = S_OK;
        // An exception must not cross the COM boundary, so it becomes a line in failures and an
        // error code with a description.
        try {
            Call(Find(id, flags, parameters->cArgs), parameters->rgvarg, result);
        } catch (const std::exception& error) {
            Report(name, error.what());
            if (exception)
                *exception = {.bstrDescription = SysAllocString(Wide(error.what()).c_str()), .scode = E_FAIL};
            outcome = DISP_E_EXCEPTION;
        }
        // Runs after a failed call too, so whatever the call had already changed is not joined to
        // the step of the next one.
        if (const auto& documents = current->application.documents; !documents.empty())
            documents.back()->history.EndStep();
        return outcome;
    }

    const std::type_info& type;
    const std::shared_ptr<void> target;

private:
    bool Has(DISPID id) const {
        // The cast turns a negative id into a huge number, so one comparison refuses ids on both
        // sides of the range.
        return size_t(id) < interface_.members.size() && !interface_.members[id].empty();
    }

    // A property is read and a method called, as the caller says; one that leaves it open may do either.
    static bool Fits(Member::Access access, WORD flags) {
        switch (access) {
            case Member::Access::Get: return flags & DISPATCH_PROPERTYGET;
            case Member::Access::Put: return flags & DISPATCH_PROPERTYPUT;
            case Member::Access::Method: return flags & DISPATCH_METHOD;
        }
        return false;
    }

    const Member& Find(DISPID id, WORD flags, size_t argumentCount) const {
        const bool put = flags & DISPATCH_PROPERTYPUT;
        // Remembers a member that fits in all but the kind of access, for a clearer error. Calling
        // Width as a method without arguments finds the Get, which does not fit, and the message
        // says that it is a property.
        const Member* misused = nullptr;
        if (Has(id))
            for (const Member& member : interface_.members[id]) {
                if (member.argumentCount != argumentCount || (member.access == Member::Access::Put) != put)
                    continue;
                if (Fits(member.access, flags)) return member;
                misused = &member;
            }
        if (misused)
            throw Error(misused->access == Member::Access::Get ? "this is a property: it is read, not called"
                                                               : "this is a method: it is called, not read");
        throw Error("the workbench has no such member that takes " + std::to_string(argumentCount) +
                    " arguments");
    }

    void Call(const Member& member, VARIANT* lastFirst, VARIANT* result) {
        VARIANT self{}, unwanted{};
        self.vt = VT_DISPATCH, self.pdispVal = this;
        Value arguments[kMostArguments + 1];
        arguments[0] = Value(&self);
        // Automation passes the last argument first. With three arguments, arguments[1] comes from
        // lastFirst[2] and arguments[3] from lastFirst[0]; arguments[0] is the object itself.
        for (size_t i = 1; i <= member.argumentCount; ++i)
            arguments[i] = Value(&lastFirst[member.argumentCount - i]);
        // The caller may pass no result. The thunk still needs a place to write, and clearing it
        // afterwards frees a string or releases an object.
        member.thunk(arguments, Value(result ? result : &unwanted));
        if (!result) VariantClear(&unwanted);
    }

    void Report(const std::string& member, const std::string& why) const {
        current->failures.push_back(std::string(interface_.name) + "." + member + ": " + why);
    }

    const Interface& interface_;
    ULONG references_ = 1;
};

}  // namespace

Server::Server(Application& application, Surroundings& surroundings)
    : application(application), surroundings(surroundings) {
    current = this;
}

Server::~Server() { current = nullptr; }

Server& Server::Current() { return *current; }

IDispatch* Server::NewApplicationObject() const {
    // The empty shared_ptr makes this a pointer without ownership, so releasing the object does
    // not delete the application, which has to outlive it.
    return new Object(typeid(Application), std::shared_ptr<void>(std::shared_ptr<void>(), &application));
}

void AddMembers(const std::type_info& type, const char* interfaceName,
                std::initializer_list<Member> members) {
    Registry& registry = Registry::Instance();
    Interface& table = registry.interfaces[&type];
    // A table may come without a name, when it adds members to types that another table names. The
    // order in which the two register does not matter.
    if (interfaceName) table.name = interfaceName;
    for (const Member& member : members) {
        const size_t id =
            registry.ids.try_emplace(member.name, DISPID(registry.ids.size() + 1)).first->second;
        table.members.resize(std::max(table.members.size(), id + 1));
        table.members[id].push_back(member);
    }
}

size_t PlaceOf(int index, size_t count) {
    if (index < 1 || size_t(index) > count)
        throw Error("there is no item " + std::to_string(index) + " among " + std::to_string(count));
    return index - 1;
}

void Value::WrongType() { throw Error("an argument is missing or of the wrong type"); }

bool Value::Boolean() const { return Integer() != 0; }

int Value::Integer() const {
    if (variant_->vt != VT_I4 && variant_->vt != VT_BOOL) WrongType();
    return variant_->vt == VT_I4 ? variant_->lVal : variant_->boolVal;
}

double Value::Number() const {
    const double number = variant_->vt == VT_R8 ? variant_->dblVal : Integer();
    // Written as a negated comparison so that NaN is refused as well.
    if (!(std::abs(number) <= 1e9)) throw Error("a number is out of range");
    return number;
}

bool Value::IsText() const { return variant_->vt == VT_BSTR; }

std::string Value::Text() const {
    if (!IsText()) WrongType();
    return Utf8({variant_->bstrVal, SysStringLen(variant_->bstrVal)});
}

int& Value::IntegerOut() const {
    if (variant_->vt != (VT_BYREF | VT_I4)) WrongType();
    return *variant_->pintVal;
}

double& Value::NumberOut() const {
    if (variant_->vt != (VT_BYREF | VT_R8)) WrongType();
    return *variant_->pdblVal;
}

bool Value::IsNothing() const { return variant_->vt == VT_DISPATCH && !variant_->pdispVal; }

IDispatch& Value::Dispatch() const {
    if (variant_->vt != VT_DISPATCH || IsNothing()) WrongType();
    return *variant_->pdispVal;
}

// Gives null unless the value holds an Object made for exactly this type, so a caller can try one
// type after another.
std::shared_ptr<void> Value::Target(const std::type_info& type) const {
    if (variant_->vt != VT_DISPATCH || IsNothing() || &typeid(*variant_->pdispVal) != &typeid(Object))
        return nullptr;
    const Object& object = static_cast<Object&>(*variant_->pdispVal);
    return &object.type == &type ? object.target : nullptr;
}

void Value::Set(bool value) const {
    variant_->vt = VT_BOOL, variant_->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void Value::Set(int value) const { variant_->vt = VT_I4, variant_->lVal = value; }

// Adding 0.0 turns a negative zero, which -1e-12 rounds to, into a plain one.
void Value::Set(double value) const {
    // A width of 70 must not read as 70.00000000000001, of which only two fit into 210.
    variant_->vt = VT_R8, variant_->dblVal = std::round(value * 1e9) / 1e9 + 0.0;
}

void Value::Set(const std::string& value) const {
    const std::wstring wide = Wide(value);
    variant_->vt = VT_BSTR, variant_->bstrVal = SysAllocStringLen(wide.data(), UINT(wide.size()));
}

// A null target becomes Nothing. Otherwise the new Object starts with one reference, which belongs
// to the caller.
void Value::SetObject(const std::type_info& type, std::shared_ptr<void> target) const {
    variant_->pdispVal = target ? new Object(type, std::move(target)) : nullptr;
    variant_->vt = VT_DISPATCH;
}

}  // namespace workbench
