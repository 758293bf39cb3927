/*
 * Loads a data file into a pugixml document and walks it through small handles, each a shared
 * pointer to the document plus a raw node pointer into it. The shared pointer keeps the raw one
 * valid, so a handle made from another is given the same document. Child lookups go through
 * nextElement, which passes over text and comments. GetNextChild keeps its place in the handle
 * itself, so copying a handle copies its place too.
 */
#include "framework/data/XmlNode.h"

#include "framework/core/DataPaths.h"
#include "framework/core/Warning.h"
#include "framework/core/WholeFile.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <string>

namespace {
void reportParseError(const std::string& path, const std::string& text, const pugi::xml_parse_result& result) {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size()));
    const auto line = 1 + std::count(text.begin(), end, '\n');
    const auto lineStart = std::find(std::make_reverse_iterator(end), text.rend(), '\n').base();
    Warn(str::format("xml: %s: %s at line %td, column %td (offset %zu)", path.c_str(), result.description(), line,
                     (end - lineStart) + 1, offset));
}

// The first child element with that name ("" for any) from `from` on.
pugi::xml_node nextElement(pugi::xml_node from, const str& name) {
    for (; from; from = from.next_sibling()) {
        if (from.type() == pugi::node_element && (name.empty() || name == from.name())) break;
    }
    return from;
}
}  // namespace

TXmlNode::TXmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : document_(std::move(document)), node_(node) {}

// Empties the handle first, so a failed load leaves no document and no iteration place behind.
bool TXmlNode::ParseFile(const str& name) {
    *this = TXmlNode();
    auto document = std::make_shared<pugi::xml_document>();
    const auto path = DataPaths::Find(name);
    if (!path) {
        Warn("xml: " + name + ": file not found in the game data folder");
        return false;
    }
    std::string reason;
    const auto read = ReadWholeFile(*path, &reason);
    if (!read) {
        Warn("xml: " + path->string() + ": " + reason);
        return false;
    }
    const std::string& text = *read;
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        reportParseError(path->string(), text, result);
        return false;
    }
    // Taken before the move, which leaves `document` null.
    pugi::xml_node_struct* root = document->internal_object();
    *this = TXmlNode(std::move(document), root);
    return true;
}

bool TXmlNode::HasChildren() const {
    return bool(nextElement(pugi::xml_node(node_).first_child(), ""));
}

TXmlNode TXmlNode::GetChild(const str& name) const {
    const pugi::xml_node child = nextElement(pugi::xml_node(node_).first_child(), name);
    return child ? TXmlNode(document_, child.internal_object()) : TXmlNode();
}

str TXmlNode::GetChildContent(const str& name) const { return GetChild(name).GetContent(); }

void TXmlNode::ResetChildren() {
    iterationStarted_ = false;
    nextChild_ = nullptr;
}

// The stored place is the sibling after the child found, whatever its name, so calls with
// different names share one pass. A fresh handle and one that has run out both hold a null
// nextChild_; iterationStarted_ tells them apart, or the call after the end would start over.
bool TXmlNode::GetNextChild(const str& name, TXmlNode* node) {
    const pugi::xml_node from = iterationStarted_ ? pugi::xml_node(nextChild_) : pugi::xml_node(node_).first_child();
    iterationStarted_ = true;
    const pugi::xml_node child = nextElement(from, name);
    nextChild_ = child.next_sibling().internal_object();
    if (!child) return false;
    if (node) *node = TXmlNode(document_, child.internal_object());
    return true;
}

str TXmlNode::GetName() const {
    const pugi::xml_node node(node_);
    return node.type() == pugi::node_element ? str(node.name()) : str();
}

// pugixml's text() gives the first text or CDATA child alone: `a<b/>c` yields "a".
str TXmlNode::GetContent() const { return str(pugi::xml_node(node_).text().get()); }

str TXmlNode::GetAttribute(const str& name) const {
    return str(pugi::xml_node(node_).attribute(name.c_str()).value());
}
