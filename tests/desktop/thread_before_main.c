// A library that starts a thread as it loads, before the program's main, as some that a player's system preloads do
// (LD_PRELOAD): a program that it is loaded into has more than one thread from its start. It notes each program that
// it is loaded into, by its first argument, in the file that THREAD_BEFORE_MAIN_NOTES names.

#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static void* waitForGood(void* unused) {
    (void)unused;
    for (;;)
        pause();
    return NULL;
}

__attribute__((constructor)) static void startAThread(int argc, char** argv) {
    const char* notes = getenv("THREAD_BEFORE_MAIN_NOTES");
    FILE* file = notes ? fopen(notes, "a") : NULL;
    if (file) {
        fprintf(file, "%s\n", argc > 1 ? argv[1] : "");
        fclose(file);
    }
    // The program's signals are its own to take, on its own threads.
    sigset_t all, was;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &was);
    pthread_t thread;
    if (pthread_create(&thread, NULL, waitForGood, NULL) == 0)
        pthread_detach(thread);
    pthread_sigmask(SIG_SETMASK, &was, NULL);
}
