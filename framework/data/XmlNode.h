#pragma once
// A read-only view of one node of a parsed XML document. Nodes are cheap
// value handles: copies share the document, which lives as long as any node
// of it. An empty node (missing file, missing child) answers every query with
// nothing: no children, "" for texts.
//
// Texts are returned exactly as written in the file (entities decoded, line
// breaks as LF), without trimming.
#include "framework/core/Str.h"

#include <memory>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

class TXmlNode {
public:
    TXmlNode() = default;

    // Makes this node the document of a game data file (name resolved in the
    // data folder). A missing or malformed file gives an empty document, one
    // line on stderr naming the file and the fault, and false.
    bool ParseFile(const str& name);

    // True when the node has at least one child element.
    bool HasChildren() const;
    // The first child element with that name, or an empty node.
    TXmlNode GetChild(const str& name) const;
    // Text of the first child element with that name, "" when absent.
    str GetChildContent(const str& name) const;

    // Child iteration: after ResetChildren (or on a fresh node), each call of
    // GetNextChild stores the next child element with that name ("" for any)
    // into *node and returns true; false once there are no more.
    void ResetChildren();
    bool GetNextChild(const str& name, TXmlNode* node);

    // Element name, "" for the document and empty nodes.
    str GetName() const;
    // The element's text, "" when it has none.
    str GetContent() const;
    // The attribute's value, "" when absent.
    str GetAttribute(const str& name) const;

private:
    TXmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
    pugi::xml_node_struct* nextChild_ = nullptr;  // where GetNextChild resumes
    bool iterationStarted_ = false;
};
