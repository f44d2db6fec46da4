// Ternio: three in a row for two players at one computer.

#include "platform/Application.h"
#include "shell/StartUp.h"
#include "shell/WindowFlow.h"

int main(int argc, char* argv[])
{
    StartUp(argc, argv);
    Application->Initialize(argc, argv);
    Application->Title = "Ternio";
    CreateWindowSet();
    Application->Run();
    Halt();
}
