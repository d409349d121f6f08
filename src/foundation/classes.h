#pragma once

/// Makes the foundation's components known to templates.
void RegisterFoundationClasses();
