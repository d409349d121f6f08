// Compiles the YAML rows of every table into the binary files that the game reads. docs/content.md describes the
// sources.

#include "engine/storage/files.h"
#include "table_compiler/table_compiler.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "usage: table_compiler SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path sourceFolder = argv[1];
    const std::filesystem::path outputFolder = argv[2];
    try {
        const auto files = TableCompiler::Compile([&](const std::string& name) {
            const std::filesystem::path source = sourceFolder / (name + ".yaml");
            return Engine::DataNode::ParseYaml(Engine::Files::Read(source), source.string());
        });
        for (const auto& [fileName, bytes] : files)
            Engine::Files::Write(outputFolder / (fileName + ".bytes"), bytes);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
