// A string table and its substitutions: each id of the file is looked up
// with arguments that themselves look like placeholders.
#include "framework/data/StringTable.h"
#include "framework/data/XmlNode.h"
#include "tests/fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzData::WriteDataFile("strings.xml", data, size);
    TStringTable* table = TStringTable::GetInstance();
    table->LoadStringTable("strings.xml");
    table->MergeStringTable("strings.xml");

    TXmlNode document;
    document.ParseFile("strings.xml");
    TXmlNode root = document.GetChild("strings");
    TXmlNode entry;
    while (root.GetNextChild("string", &entry)) {
        const str id = entry.GetAttribute("id");
        if (id.empty()) continue;
        table->GetString(id);
        table->GetString(id, "%2", "%%", "%1%", "", "100%");
    }
    return 0;
}
