/*
 * Reads the workbench's JSON documents into the model and writes them back, and hands PDFs to
 * ParsePdf. ReadDocument builds the pages through ReadPage and ReadLayer while the text is still
 * being parsed, and the master page after that, with one set of known pictures and parts for them
 * all. Writing mirrors this through WritePage with one ShapeWriting. ParseDocument, OpenDocument
 * and SaveDocument each run RequireShapesInRange, the last before it writes the file.
 */
#include "formats/document_file.h"

#include "formats/files.h"
#include "formats/pdf/pdf_reader.h"
#include "formats/shape_json.h"

namespace workbench {
namespace {

// The order must be that of LayerKind: ReadLayer casts a word's place here to the enum, and
// WritePage indexes the list by it.
constexpr std::string_view kLayerKinds[] = {"ordinary", "guides", "desktop", "grid"};
constexpr std::pair<const char*, bool LayerState::*> kLayerFlags[] = {{"visible", &LayerState::visible},
                                                                      {"editable", &LayerState::editable},
                                                                      {"printable", &LayerState::printable}};

void ReadLayer(Fields fields, Page& page, const ShapeReading& reading, bool onMaster) {
    const auto word = onMaster ? fields.Optional("kind") : std::nullopt;
    const LayerKind kind = word ? LayerKind(word->Word(kLayerKinds)) : LayerKind::Ordinary;
    // Only `word` can have given a kind other than Ordinary, so it is set whenever it is used
    // here. Ordinary layers may repeat, but a page takes each special kind once.
    if (kind != LayerKind::Ordinary && std::ranges::count(page.Layers(), kind, &Layer::kind))
        word->Refuse("there is such a layer already");

    // Whether a layer prints by default depends on its kind, so the kind is settled first and the
    // file's flags are read over the default.
    LayerState state{.name = kFirstLayerName, .printable = kind == LayerKind::Ordinary};
    fields.Read("name", state.name);
    for (const auto& [key, flag] : kLayerFlags) fields.Read(key, state.*flag);
    const LayerPtr layer = page.AddLayer(std::move(state), kind);
    if (const auto shapes = fields.Optional("shapes")) ReadShapes(*shapes, layer->shapes, reading);
    fields.Finish();
}

// `reading` is a copy, so the corner set below holds for this page alone, while the pictures and
// parts it points to are shared with the other pages.
PagePtr ReadPage(Fields fields, ShapeReading reading, bool master) {
    const double width = fields["width"].Number(), height = fields["height"].Number();
    const PagePtr page = fields.Checked([&] { return std::make_shared<Page>(width, height); });
    reading.lowerLeft = page->LowerLeft();
    if (reading.parts) reading.parts->NextPage();
    if (const auto name = fields.Optional("name")) page->SetName(name->Text());
    if (const auto layers = fields.Optional("layers"))
        layers->ForEach([&](const Field& layer) { ReadLayer(Fields(layer), *page, reading, master); });
    fields.Finish();

    // Each kind of layer that a new master of this size has and the file does not list is added,
    // with its state but no shapes. A file that lists only `guides` keeps that layer and gets the
    // other kinds.
    if (master) {
        const PagePtr complete = Document::NewMasterPage(width, height);
        for (const LayerPtr& special : complete->Layers())
            if (!std::ranges::count(page->Layers(), special->kind, &Layer::kind))
                page->AddLayer(special->State(), special->kind);
    }
    // Covers both an absent and an empty `layers` list, so that no page is returned without a
    // layer.
    if (page->Layers().empty()) page->AddLayer({kFirstLayerName});
    return page;
}

Json WritePage(const Page& page, ShapeWriting& writing) {
    Json json{{"width", page.Width()}, {"height", page.Height()}};
    if (!page.Name().empty()) json["name"] = page.Name();
    for (const LayerPtr& layer : page.Layers()) {
        Json& written = json["layers"].emplace_back();
        written["name"] = layer->State().name;
        if (layer->kind != LayerKind::Ordinary) written["kind"] = kLayerKinds[int(layer->kind)];
        for (const auto& [key, flag] : kLayerFlags) written[key] = layer->State().*flag;
        written["shapes"] = WriteShapes(layer->shapes, writing);
    }
    return json;
}

bool IsForeign(std::string_view bytes) { return bytes.starts_with("RIFF") || bytes.starts_with("PK"); }

// What may come before the JSON: white space, and a byte-order mark.
constexpr std::string_view kBlank = " \t\r\n\xEF\xBB\xBF";

// Whether the file's JSON starts at once, as nothing else that ParseDocument takes does; it is left at its
// start.
bool StartsAsJson(std::istream& file) {
    int c = 0;
    while ((c = file.get()) != std::istream::traits_type::eof() && kBlank.find(char(c)) != kBlank.npos) {
    }
    // Reaching the end sets the fail bit, and seekg does nothing on a stream in that state, so it
    // is cleared first.
    file.clear();
    file.seekg(0);
    return c == '{';
}

std::vector<std::string> ReadTexts(const Field& list) {
    std::vector<std::string> texts;
    list.ForEach([&](const Field& item) { texts.push_back(item.Text()); });
    return texts;
}

// What is opened must be fit to save, and what is saved must open again.
void RequireShapesInRange(const Document& document) {
    const auto check = [](const Page& page) {
        for (const LayerPtr& layer : page.Layers())
            for (const ShapePtr& shape : layer->shapes) ForEachWithin(*shape, RequireInRange);
    };
    for (const PagePtr& page : document.Pages()) check(*page);
    check(document.MasterPage());
}

// `parse` parses the file with the reader given.
DocumentPtr ReadDocument(const std::function<Json(const ListReader&)>& parse, const std::string& folder) {
    KnownPictures pictures;
    KnownParts parts;
    const ShapeReading reading{folder, &pictures, {}, 0, &parts};
    std::vector<PagePtr> pages;
    // That of the first page that could not be read, which is told once the file is known to be well-formed.
    std::exception_ptr failure;
    const Json none;
    const Field top(none), list(none, &top, "pages");
    // Each page is built as soon as it is parsed, and its tree let go of, so that the file's tree and its
    // model are never held whole together.
    Json json = parse({
        "pages",
        [&] {
            // Should the list begin again, what the earlier one gave is dropped. The pictures and
            // parts are emptied in place because `reading` points to them.
            pages.clear();
            failure = nullptr;
            pictures = {};
            parts = {};
        },
        [&](const Json& page, size_t index) {
            // After a failure the later pages are skipped but the parsing goes on, so an error
            // that `parse` itself throws further on comes out in place of this one.
            if (failure) return;
            try {
                pages.push_back(ReadPage(Fields(Field(page, &list, {}, index)), reading, false));
            } catch (...) {
                failure = std::current_exception();
            }
        },
    });
    Fields fields{Field(json)};
    const Field listed = fields["pages"];
    listed.ForEach([](const Field&) {});
    if (failure) std::rethrow_exception(failure);
    if (pages.empty()) listed.Refuse("a document has at least one page");
    const auto master = fields.Optional("master");
    // The master is built after the pages wherever its key stands in the text. DocumentText goes
    // in the same order, so both sides meet shared pictures and parts in the same sequence.
    const auto document =
        std::make_shared<Document>(pages, master ? ReadPage(Fields(*master), reading, true) : nullptr);
    if (const auto views = fields.Optional("views")) document->savedViews = ReadTexts(*views);
    if (const auto plates = fields.Optional("disabledPlates"))
        document->printing.disabledPlates = ReadTexts(*plates);
    fields.Finish();
    return document;
}

}  // namespace

// Foreign files count as well, so that ParseDocument can refuse them in its own words. With a
// byte-order mark and a line feed before the brace, `start` is 4; blank text gives npos.
bool IsDocument(std::string_view bytes) {
    const size_t start = bytes.find_first_not_of(kBlank);
    return (start != bytes.npos && bytes[start] == '{') || IsPdf(bytes) || IsForeign(bytes);
}

DocumentPtr ParseDocument(std::string_view text, const std::string& folder) {
    if (!IsPdf(text) && IsForeign(text))
        throw Error(
            "this is a file of the commercial host; the workbench opens only its own JSON documents and PDF");
    if (!IsDocument(text)) throw Error("this is neither a PDF nor a document of the workbench");
    const DocumentPtr document =
        IsPdf(text) ? ParsePdf(text)
                    : ReadDocument([&](const ListReader& reader) { return ParseJson(text, reader); }, folder);
    RequireShapesInRange(*document);
    return document;
}

std::string DocumentText(const Document& document) {
    Json json;
    ShapeWriting writing;
    for (const PagePtr& page : document.Pages()) json["pages"].push_back(WritePage(*page, writing));
    json["master"] = WritePage(document.MasterPage(), writing);
    if (!document.savedViews.empty()) json["views"] = document.savedViews;
    if (!document.printing.disabledPlates.empty()) json["disabledPlates"] = document.printing.disabledPlates;
    // Dumps on one line. Bytes that are not valid UTF-8 become replacement characters, where the
    // default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

DocumentPtr OpenDocument(const std::string& path) {
    const std::filesystem::path whole = std::filesystem::absolute(ToPath(path));
    const std::string folder = FromPath(whole.parent_path());
    // A document of the workbench's own is read a piece at a time, for it may be long; any other file whole.
    const DocumentPtr document = ParseFileAsRead(path, [&](std::istream& file) {
        if (!StartsAsJson(file)) return ParseDocument(ReadWholeFile(path), folder);
        const DocumentPtr read =
            ReadDocument([&](const ListReader& reader) { return ParseJson(file, reader); }, folder);
        RequireShapesInRange(*read);
        return read;
    });
    document->path = FromPath(whole);
    return document;
}

void SaveDocument(Document& document, const std::string& path) {
    // The order matters: a shape out of range stops the save before the file is written, and a
    // failed write throws before the path and the saved version change. The history step is ended
    // before its version is taken.
    RequireShapesInRange(document);
    WriteWholeFile(path, [&](std::ostream& file) { file << DocumentText(document); });
    document.path = FromPath(std::filesystem::absolute(ToPath(path)));
    document.history.EndStep();
    document.savedVersion = document.history.Version();
}

std::vector<std::string> ReadWorkspace(const std::string& path) {
    return ParseFile(path, [](const std::string& bytes) {
        const Json json = ParseJson(bytes);
        return ReadTexts(Fields(Field(json))["commandBars"]);
    });
}

}  // namespace workbench
