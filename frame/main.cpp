/*
 * Stores the arguments, runs the stamp command, then returns the exit code.
 */
#include "frame/application.h"
#include "stamp/stamp_command.h"

int main(int argc, char** argv) {
    frame::StartApplication(argc, argv);
    frame::RunApplicationBody(stamp::StampCommand);
    return frame::ApplicationExitCode();
}
