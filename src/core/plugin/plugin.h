#pragma once

#include "host/plugin_interface.h"

namespace brisel {

// The object through which the host drives the plug-in. No exception leaves it.
class CVGAppPlugin final : public IVGAppPlugin {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++refCount; }
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

    STDMETHODIMP Load(IDispatch* application) override;
    STDMETHODIMP Start() override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP Unload() override;

private:
    void HandleEvent(HostEvent event, const DISPPARAMS& parameters);
    bool ProbeState();

    LONG refCount = 1;
    // As the last refresh event found them.
    bool selectionPresent = false;
    bool documentOpen = false;
};

}  // namespace brisel
