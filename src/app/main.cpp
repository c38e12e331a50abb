// The counter program: binds the screens to their menu items, then starts.
#include "app/shell.h"

void bindScreens();

int main(int argc, char **argv)
{
    bindScreens();
    return app::runProgram(argc, argv);
}
