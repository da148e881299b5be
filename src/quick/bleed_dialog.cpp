// The settings of auto bleed.
#include "core/dialog.h"
#include "quick/bleed_settings.h"
#include "quick/quick.h"
#include "res/quick.h"

namespace brisel {
namespace {

// fallback is the default handed to Text when the section is usable, withoutFile the one used when
// it is not. name is only what OnOk passes to Number.
struct StoredEdit {
    int id;
    const wchar_t *key, *fallback, *withoutFile, *name;
};

struct StoredTick {
    int id;
    const wchar_t* key;
    bool fallback, withoutFile;
};

// Each key is the name a value is stored under, so a changed key makes OnCreate show the fallback
// instead of the operator's value.
constexpr StoredEdit kEdits[] = {
    {kBleedWidthEdit, L"Out_L", L"5", L"5", L"四边出血"},
    {kBleedTrimEdit, L"Bmt_X", L"0.2", L"0.2", L"图片修边"},
    {kBleedStretchEdit, L"LS", L"10", L"10", L"拉伸强度"},
    {kBleedOutlineEdit, L"Br_W", L"0.5", L".5", L"轮廓"},
};

// The radios come in pairs with opposite defaults, Rd1 with Rd2 and Rd3 with Rd4. The two boxes
// start ticked with a usable section and unticked without one.
constexpr StoredTick kTicks[] = {
    {kBleedMirrorRadio, L"Rd1", true, true},   {kBleedStretchRadio, L"Rd2", false, false},
    {kBleedSeparateRadio, L"Rd3", true, true}, {kBleedMergeRadio, L"Rd4", false, false},
    {kBleedFountainBox, L"CK1", true, false},  {kBleedSolidBox, L"CK2", true, false},
};

class cDgBnst : public ModalDialog {
public:
    cDgBnst() : ModalDialog(kBleedSettingsDialog) {}

private:
    void OnCreate() override {
        const Settings section = BleedSection();
        const bool stored = section.Usable();
        for (const StoredEdit& edit : kEdits)
            SetText(edit.id, section.Text(edit.key, stored ? edit.fallback : edit.withoutFile));
        for (const StoredTick& tick : kTicks)
            Tick(tick.id, section.Integer(tick.key, stored ? tick.fallback : tick.withoutFile));
        if (stored) Enable({kBleedStretchEdit}, !Ticked(kBleedMirrorRadio));
    }

    // Either radio of the pair switches the stretch field, and the base class still gets every id
    // afterwards.
    void OnClick(int id) override {
        if (id == kBleedMirrorRadio || id == kBleedStretchRadio)
            Enable({kBleedStretchEdit}, Ticked(kBleedStretchRadio));
        ModalDialog::OnClick(id);
    }

    // The numbers that Number returns are dropped, since this pass only checks. All the fields are
    // checked before the first Write, so an exception from a later field cannot leave the stored
    // settings half changed.
    bool OnOk() override {
        // Auto bleed would take a length beyond the largest page as its default.
        for (const StoredEdit& edit : kEdits) Number(edit.id, kOffset, edit.name);
        const Settings section = BleedSection();
        for (const StoredEdit& edit : kEdits) section.Write(edit.key, Text(edit.id));
        for (const StoredTick& tick : kTicks) section.Write(tick.key, Ticked(tick.id));
        return true;
    }
};

}  // namespace

void EditBleedSettings(const Dialog& owner) { cDgBnst().DoModal(owner.Handle()); }

}  // namespace brisel
