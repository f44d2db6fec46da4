// Ternio: three in a row for two players at one computer.

#include "platform/Application.h"
#include "shell/WindowFlow.h"

// Fontconfig keeps a cache for the life of the process that LeakSanitizer cannot
// see a pointer to; a sanitizer build would otherwise fail every run at its end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    Application->Title = "Ternio";
    CreateWindowSet();
    Application->Run();
    Halt();
}
