// Game code reaches pugixml through the framework layer only.
#error "pugixml.hpp: game code reaches pugixml through the framework layer only (TXmlNode)"
