#include "app/classes.h"

void RegisterGameClasses() {}
