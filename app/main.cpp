// The brimvale executable; everything else lives in the brimvale_app library.
#include "app/App.h"

int main(int argc, char** argv) { return app::runProgram(argc, argv); }
