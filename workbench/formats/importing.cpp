/*
 * Decides from a file's bytes whether it holds a picture, a PDF or a document, and turns it into
 * shapes in the given list. A picture becomes one bitmap. Other artwork is parsed into a document
 * of its own, whose pages are cloned one by one into the target. The shape that arrives in the
 * given list is then selected.
 */
#include "formats/importing.h"

#include "formats/document_file.h"
#include "formats/files.h"
#include "formats/images/picture_file.h"
#include "formats/pdf/pdf_reader.h"

namespace workbench {
namespace {

ShapePtr BitmapOf(const Picture& picture, const std::string& name) {
    // The box is centred on the origin: a size of 40 by 20 spans -20 to 20 and -10 to 10.
    const ShapePtr bitmap = Shape::Make(
        std::make_shared<BitmapBody>(picture.pixels, Box::Between(picture.size * -0.5, picture.size * 0.5)));
    bitmap->Set(&ShapeState::name, name);
    return bitmap;
}

bool Prints(const Layer& layer) { return layer.State().visible && layer.State().printable; }

// What prints becomes one shape, if there is any. A layer that does not print stays a layer, so that it does
// not begin to.
ShapePtr CopyPage(const Page& source, ShapeList& list, Page& target) {
    const ShapePtr group = Shape::Make(ShapeType::Group);
    // Remembered before any AddLayer call and activated again below, so that the added layers do
    // not change which one is active.
    Layer& active = target.ActiveLayer();
    // The master page's artwork is cloned into each page, since the target gets no master page
    // from the source.
    for (const Page* sheet : {&source, static_cast<const Page*>(&source.InDocument()->MasterPage())}) {
        for (const LayerPtr& layer : sheet->Layers()) {
            // Other kinds of layer are passed over here; CopyDocument copies the desktop once for
            // the whole document. An empty layer would only add an empty one.
            if (layer->kind != LayerKind::Ordinary || layer->shapes.empty()) continue;
            ShapeList& copies = Prints(*layer) ? group->members : target.AddLayer(layer->State())->shapes;
            for (const ShapePtr& shape : layer->shapes) copies.Add(shape->Clone());
        }
    }
    target.ActivateLayer(active);
    // Layers that do not print may have been added even when null is returned.
    if (group->members.empty()) return nullptr;
    const ShapePtr whole = group->members.size() == 1 ? group->members[0] : group;
    // Undo puts a shape back where it came from, and an unused group does not outlive this call.
    if (whole != group) whole->Place(nullptr);
    return list.Add(whole);
}

ShapePtr CopyDocument(const Document& source, ShapeList& list) {
    Document& document = *list.InDocument();
    Page& start = document.ActivePage();
    const ShapePtr first = CopyPage(source.PageAt(1), list, start);
    // Pages count from 1, and the first went into the given list. Each new page has to become the
    // active one, because the copy goes there and the next page is inserted after it. With page 3
    // active, pages 2 and 3 of the source become 4 and 5.
    for (int number = 2; number <= int(source.Pages().size()); ++number) {
        const Page& page = source.PageAt(number);
        document.InsertPages(document.NumberOf(document.ActivePage()), 1, page.Width(), page.Height());
        CopyPage(page, document.ActiveList(), document.ActivePage());
    }
    document.Activate(start);
    for (const ShapePtr& shape : source.SpecialLayer(LayerKind::Desktop).shapes)
        document.SpecialLayer(LayerKind::Desktop).shapes.Add(shape->Clone());
    return first;
}

}  // namespace

void ImportFile(const std::string& path, ShapeList& list, std::string_view format) {
    const std::filesystem::path whole = std::filesystem::absolute(ToPath(path));
    const ShapePtr arrived = ParseFile(path, [&](const std::string& bytes) {
        // Bytes that are neither picture nor PDF count as "document" here, and the IsDocument test
        // below still refuses them if they are not one.
        const std::string_view holds = IsPicture(bytes) ? PictureFormat(bytes)
                                       : IsPdf(bytes)   ? "PDF"
                                                        : "document";
        if (!format.empty() && holds != format)
            throw Error("this file holds a " + std::string(holds) + ", not the " + std::string(format) +
                        " that was asked for");
        if (IsPicture(bytes)) return list.Add(BitmapOf(ParsePicture(bytes), FromPath(whole.filename())));
        if (!IsDocument(bytes))
            throw Error("this is no picture, PDF or document that the workbench can read");
        // Parsing ends before the list is touched, so an error in it leaves the target as it was.
        // The parsed document lives until the copy is done.
        return CopyDocument(*ParseDocument(bytes, FromPath(whole.parent_path())), list);
    });
    // Null means that the first page had nothing that prints, and the selection is then emptied.
    list.InDocument()->Select(arrived ? Shapes{arrived} : Shapes());
}

}  // namespace workbench
