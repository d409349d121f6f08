// The entry points that libFuzzer calls. See scripts/fuzz.

#include "engine/storage/files.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/json_mutator.h"

namespace {

// Set once by the initializer, before libFuzzer sends any input.
Fuzz::Target* TheTarget = nullptr;

std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// libFuzzer passes over the first argument, which names the target. A folder as the second gets the seeds.
extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments)
{
    const std::vector<std::string> words(*arguments, *arguments + *count);
    // Needs the program, the target and a path: "--tables" is looked up as "tables".
    const bool hasName = words.size() > 2 && words[1].starts_with("--");
    const auto target = hasName ? Fuzz::Targets.find(words[1].substr(2)) : Fuzz::Targets.end();
    if (target == Fuzz::Targets.end()) {
        fmt::print(stderr, "usage: fuzzer --<target> <corpus folder or input file> [libFuzzer's options]\n");
        std::exit(EXIT_FAILURE);
    }

    // Making a target starts the game, so the map holds functions and only the chosen one is
    // called. The released target lives until the process ends.
    TheTarget = target->second().release();
    if (std::filesystem::is_directory(words[2])) {
        int number = 0;
        for (const std::string& seed : TheTarget->Seeds())
            Engine::Files::Write(fmt::format("{}/seed-{}", words[2], ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TheTarget->Try(AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    // Seeds divisible by 3 change plain bytes: 9 does, 10 tries JSON. Text that is no JSON, or a
    // result longer than the buffer's maxSize, falls back to bytes too. The data is untouched
    // until the copy, so the fallback still works on the original input.
    const auto json = seed % 3 == 0 ? std::nullopt : Fuzz::MutateJson(AsText(data, size), seed);
    if (!json || json->size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*json, data);
    return json->size();
}
