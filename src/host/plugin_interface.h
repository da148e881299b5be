// What a host and the plug-in agree on. This is the only header that both sides share.
#pragma once

#include <windows.h>

#include <oleauto.h>

// The host calls Load, Start, then Invoke for each event, then Stop and Unload.
struct IVGAppPlugin : IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Load(IDispatch* application) = 0;
    virtual HRESULT STDMETHODCALLTYPE Start() = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
    virtual HRESULT STDMETHODCALLTYPE Unload() = 0;
};

inline constexpr IID IID_IVGAppPlugin{
    0xB0580005, 0x9AA4, 0x44FD, {0x95, 0x47, 0x4F, 0x91, 0xEB, 0x75, 0x7A, 0xC4}};

// The dispatch numbers of the host's events.
enum class HostEvent : DISPID {
    DocumentLeaving = 9,  // the document is about to be saved or closed
    Refresh = 17,         // the document or the selection may have changed
    RunCommand = 20,      // (command id)
    QueryCommand = 21,    // (command id, out enabled, out checked)
};

// The module's one export, "AttachPlugin".
using AttachPluginFunction = DWORD (*)(IVGAppPlugin** plugin);
inline constexpr DWORD kPluginInterfaceVersion = 256;
