#pragma once

namespace Engine {
class DataNode;
struct ReadContext;
} // namespace Engine
