#include "pages/variable_data.h"

#include <algorithm>

#include "colour/colour.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/shapes.h"
#include "core/shell.h"
#include "core/strings.h"
#include "pages/import_files.h"

namespace brisel {
namespace {

// None when the run can start.
const wchar_t* Objection(const DataRun& run, const DataTable& data, const IVGShapeRange& design) {
    if (!data.records.empty() && int(data.records.size()) < run.copies)
        return L"结束编号不能大于可变数据总记录！";
    if (run.across < 1 || run.down < 1 || run.copies < 1) return L"左右、上下和结束编号不能小于1！";
    static_assert(kMostPages == 100'000);
    if ((run.copies - 1) / std::min<int64_t>(int64_t(run.across) * run.down, run.copies) + 1 > kMostPages)
        return L"结束编号太大：文档最多 100000 页！";
    // The separation preview may have tagged the container's name, as it does every black shape's.
    if (run.intoContainer && !FindByOwnName(design.get_Shapes(), kContainerTag, false))
        return L"选择的对象没有容器，请先设为容器！";
    return nullptr;
}

// Copies count from 0.
std::wstring SerialNumber(const SerialFormat& format, int copy) {
    const int64_t number = int64_t(format.start) + copy;
    std::wstring text = std::to_wstring(number);
    if (text.size() < format.digits) text.insert(number < 0, format.digits - text.size(), L'0');
    return format.prefix + text + format.suffix;
}

// None when the file is missing. A data file comes from the customer: its names may not leave the folder.
IVGShape PictureOver(const IVGShape& placeholder, const std::wstring& name) {
    const std::wstring path = ImportFolder + L"\\" + name + L".jpg";
    if (name.find_first_of(L"\\/") != name.npos || Contains(name, L"..") || !FileIsReadable(path)) return {};
    ImportFile(path, Filter::Jpeg);
    const IVGShape picture = HostApp.get_ActiveShape();
    picture.SetSize(placeholder.get_Width(), placeholder.get_Height());
    picture.AlignToShape(Align::Centre, placeholder);
    picture.OrderFrontOf(placeholder);
    // Not the placeholder's overprint tags: the picture overprints nothing.
    picture.put_Name(OwnName(placeholder));
    return picture;
}

// Makes the copies, each in the design's place.
class Copier {
public:
    Copier(const IVGShapeRange& design, const DataRun& run, const DataTable& data)
        : cell(BoundsOf(design)), design_(design), run_(run), data_(data) {}

    IVGShape Make(int copy) {
        const IVGShapeRange shapes = design_.Duplicate(), pictures = HostApp.CreateShapeRange();
        for (const IVGShape& shape : shapes) {
            const std::wstring name = OwnName(shape);
            if (!name.starts_with(kFieldTagPrefix)) continue;
            if (run_.intoContainer && name == kContainerTag) shape.Copy();
            if (name == kSerialTag && shape.get_Type() == ShapeType::Text)
                shape.get_Text().get_Range().put_Text(SerialNumber(run_.serial, copy));
            if (!data_.records.empty()) FillField(shape, name.substr(1), data_.records[copy], pictures);
        }
        shapes.AddRange(pictures);
        // The record's shapes form one group, and the copy is a group around it. The picture of an earlier
        // copy is never drawn into this one.
        const IVGShape group = RangeOf({shapes.Group()}).Group();
        return run_.intoContainer ? Clipped(group) : group;
    }

    // The design's size, or once there is one the container's.
    Bounds cell;

private:
    void FillField(const IVGShape& shape, const std::wstring& title, const std::vector<std::wstring>& record,
                   const IVGShapeRange& pictures) const {
        const size_t column = std::ranges::find(data_.titles, title) - data_.titles.begin();
        if (column == record.size()) return;
        const bool holdsPictures = Contains(title, L"图片") || Contains(title, L"相片");
        if (shape.get_Type() != (holdsPictures ? ShapeType::Bitmap : ShapeType::Text)) return;
        if (!holdsPictures)
            SetSqueezedText(shape, record[column]);
        else if (const IVGShape picture = PictureOver(shape, record[column]))
            pictures.Add(picture);
    }

    void SetSqueezedText(const IVGShape& shape, const std::wstring& text) const {
        constexpr double kSpare = 2;
        shape.get_Text().get_Range().put_Text(text);
        if (shape.get_Width() > cell.width) shape.SetSize(cell.width - kSpare, shape.get_Height());
    }

    IVGShape Clipped(const IVGShape& group) {
        ActiveLayer().Paste();
        const IVGShape container = HostApp.get_ActiveShape();
        container.put_Name({});
        group.AddToPowerClip(container);
        cell = container.GetBoundingBox();
        return container;
    }

    const IVGShapeRange& design_;
    const DataRun& run_;
    const DataTable& data_;
};

// Sizes the design's page to the grid, adds the others after it, and puts the design in the first cell.
void PreparePages(const IVGShapeRange& design, const DataRun& run, int count) {
    const IVGPage page = ActivePage();
    const double width = (design.get_Width() + run.columnGap) * run.across - run.columnGap + 2 * run.margin;
    const double height = (design.get_Height() + run.rowGap) * run.down - run.rowGap + 2 * run.margin;
    CheckFitsLargestPage(width, height, L"拼版");
    ActiveDocument().InsertPagesSized(count - 1, false, page.get_Index(), width, height);
    ActivatePage(page);
    SizePage(page, width, height);
    PutTopLeftAt(design, {run.margin, height - run.margin});
}

}  // namespace

void GenerateVariableData(const DataRun& run, const DataTable& data,
                          const std::function<void(int)>& progress) {
    const IVGShapeRange design = HostApp.get_SelectionRange();
    if (const wchar_t* objection = Objection(run, data, design))
        return ShowMessage(objection, kHintCaption, Icon::Information);
    const int perPage = int(std::min<int64_t>(int64_t(run.across) * run.down, run.copies));
    PreparePages(design, run, (run.copies - 1) / perPage + 1);

    const int firstPage = ActivePage().get_Index();
    const IVGPages pages = ActiveDocument().get_Pages();
    const std::wstring layerName = ActiveLayer().get_Name();
    Copier copier(design, run, data);
    IVGLayer layer;
    for (int copy = 0; copy < run.copies; ++copy) {
        progress(copy);
        const int slot = copy % perPage, column = slot % run.across, row = slot / run.across;
        if (slot == 0) layer = FindOrCreateLayer(pages.get_Item(firstPage + copy / perPage), layerName);
        const IVGShape made = copier.Make(copy);
        made.Move(column * (copier.cell.width + run.columnGap), -row * (copier.cell.height + run.rowGap));
        made.MoveToLayer(layer);
    }
    progress(run.copies);
    design.Delete();
}

}  // namespace brisel
