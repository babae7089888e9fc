/*
 * Maps names to small reader functions and turns what they return into text. The Add overloads
 * wrap a reference to a live field in a reader and pass it to AddComputed, which stores it. A
 * lookup then runs from Find through Value, which calls the reader, to Read for text or
 * ReadElement for a pointer, so a result shows the field as it is at that moment and not as it was
 * when added.
 */
#include "platform/FieldTable.h"

#include "platform/ValueFormat.h"

void FieldTable::Add(const std::string& name, const bool& field) {
    AddComputed(name, [&field]() -> FieldValue { return field; });
}

void FieldTable::Add(const std::string& name, const int& field) {
    // FieldValue has long long as its one integer kind, so an int is widened to it.
    AddComputed(name, [&field]() -> FieldValue { return static_cast<long long>(field); });
}

void FieldTable::Add(const std::string& name, const float& field) {
    AddComputed(name, [&field]() -> FieldValue { return field; });
}

void FieldTable::Add(const std::string& name, const std::string& field) {
    AddComputed(name, [&field]() -> FieldValue { return field; });
}

void FieldTable::Add(const std::string& name, const std::optional<std::string>& field) {
    // An empty optional is still a value here, shown as a missing text; it differs from the
    // nullopt that Value gives for an unknown name.
    AddComputed(name, [&field]() -> FieldValue { return field; });
}

void FieldTable::Add(const std::string& name, const Color& field) {
    AddComputed(name, [&field]() -> FieldValue {
        return std::vector<std::string>{ValueFormat::Number(field.r), ValueFormat::Number(field.g),
                                        ValueFormat::Number(field.b), ValueFormat::Number(field.a)};
    });
}

void FieldTable::Add(const std::string& name, Element* const& field) {
    // The reference is to the pointer itself, so a field later set to another element reads as
    // that one.
    AddComputed(name, [&field]() -> FieldValue { return static_cast<const Element*>(field); });
}

void FieldTable::Add(const std::string& name, const std::weak_ptr<Element>& field) {
    // The lock lasts only for this expression. A destroyed element reads as null, and the plain
    // pointer returned does not keep a living one alive.
    AddComputed(name, [&field]() -> FieldValue { return static_cast<const Element*>(field.lock().get()); });
}

void FieldTable::Add(const std::string& name, const std::vector<Element*>& field) {
    AddComputed(name,
                [&field]() -> FieldValue { return std::vector<const Element*>(field.begin(), field.end()); });
}

void FieldTable::Add(const std::string& name, const std::vector<std::vector<Element*>>& field) {
    AddComputed(name, [&field]() -> FieldValue {
        // Rows {a, b} and {c} read as a, b, c; where one row ends is not kept.
        std::vector<const Element*> cells;
        for (const auto& line : field) cells.insert(cells.end(), line.begin(), line.end());
        return cells;
    });
}

void FieldTable::AddComputed(const std::string& name, Reader reader) {
    for (auto& [known, field] : fields_) {
        if (known == name) {
            // A known name gets the new reader but keeps its place, so adding a, b and then a
            // again still lists a, b.
            field = std::move(reader);
            return;
        }
    }
    fields_.emplace_back(name, std::move(reader));
}

std::vector<std::string> FieldTable::Names() const {
    std::vector<std::string> names;
    for (const auto& field : fields_) names.push_back(field.first);
    return names;
}

const FieldTable::Reader* FieldTable::Find(const std::string& name) const {
    for (const auto& [known, reader] : fields_) {
        // The pointer leads into fields_ and may dangle once another name is added, so it is for
        // immediate use.
        if (known == name) return &reader;
    }
    return nullptr;
}

std::optional<FieldValue> FieldTable::Value(const std::string& name) const {
    const Reader* reader = Find(name);
    if (!reader) return std::nullopt;
    return (*reader)();
}

std::optional<std::string> FieldTable::Read(const std::string& name) const {
    const std::optional<FieldValue> value = Value(name);
    if (!value) return std::nullopt;
    return Format(*value);
}

std::optional<const Element*> FieldTable::ReadElement(const std::string& name) const {
    const std::optional<FieldValue> value = Value(name);
    if (!value) return std::nullopt;
    // Two kinds of nothing come out of here: nullopt for an unknown name or a field of another
    // kind, lists of references included, and a null pointer for a reference field that holds no
    // element.
    const Element* const* element = std::get_if<const Element*>(&*value);
    if (!element) return std::nullopt;
    return *element;
}

std::string FieldTable::Format(const FieldValue& value) {
    // The visit picks an overload by the kind held, so a kind added to FieldValue needs its own
    // here.
    struct Formatter {
        std::string operator()(bool flag) const { return ValueFormat::Bool(flag); }
        std::string operator()(long long number) const { return ValueFormat::Int(number); }
        std::string operator()(float number) const { return ValueFormat::Number(number); }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(const std::optional<std::string>& text) const {
            return ValueFormat::Text(text);
        }
        std::string operator()(const Element* element) const { return ValueFormat::Ref(element); }
        std::string operator()(const std::vector<const Element*>& elements) const {
            return ValueFormat::Refs(elements);
        }
        std::string operator()(const std::vector<std::string>& texts) const {
            std::string joined;
            // The space goes before each entry but the first: "1", "0", "1" gives "1 0 1", and an
            // empty list gives an empty text.
            for (std::size_t i = 0; i < texts.size(); ++i) joined += (i ? " " : "") + texts[i];
            return joined;
        }
    };
    return std::visit(Formatter{}, value);
}
