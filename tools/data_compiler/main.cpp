// Turns one YAML source into the quick form that the game loads, and copies any other text as it is. What the data
// means is checked afterwards, by the content checker.

#include "engine/core/data_node.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "usage: data_compiler SOURCE OUTPUT\n");
        return 2;
    }
    try {
        const std::filesystem::path source = argv[1];
        std::string bytes = Engine::Files::Read(source);
        if (source.extension() == ".yaml")
            bytes = Engine::DataNode::ParseYaml(bytes, source.string()).ToBinary();
        std::ofstream output(argv[2], std::ios::binary);
        output.exceptions(std::ios::failbit | std::ios::badbit);
        output << bytes << std::flush;
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
