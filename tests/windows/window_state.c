/* A small Win32 program for the tests under Wine: finds the shown top-level
 * window of the given title and prints its state; asked to, first restores it
 * as a click on its task-bar entry does.
 *
 *   window_state.exe query|restore TITLE
 *
 * prints "iconic=0 zoomed=0 window=550,280,819,519 client=819x519
 * workarea=0,0,1920,1080" (the window's and the work area's left, top, width
 * and height) and ends with 0, or ends with 1 when no such window is shown. */
#include <stdio.h>
#include <wchar.h>
#include <windows.h>

struct search
{
    const wchar_t *title;
    HWND found;
};

static BOOL CALLBACK match(HWND window, LPARAM parameter)
{
    struct search *search = (struct search *)parameter;
    wchar_t title[256];
    if (!IsWindowVisible(window) || !GetWindowTextW(window, title, 256))
        return TRUE;
    if (wcscmp(title, search->title) != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3 || (wcscmp(argv[1], L"query") != 0 && wcscmp(argv[1], L"restore") != 0)) {
        fprintf(stderr, "usage: window_state.exe query|restore TITLE\n");
        return 2;
    }
    struct search search = {argv[2], NULL};
    EnumWindows(match, (LPARAM)&search);
    if (!search.found)
        return 1;
    if (wcscmp(argv[1], L"restore") == 0) {
        ShowWindow(search.found, SW_RESTORE);
        SetForegroundWindow(search.found);
    }
    RECT window, client, work;
    GetWindowRect(search.found, &window);
    GetClientRect(search.found, &client);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    printf("iconic=%d zoomed=%d window=%ld,%ld,%ld,%ld client=%ldx%ld workarea=%ld,%ld,%ld,%ld\n",
           IsIconic(search.found) ? 1 : 0, IsZoomed(search.found) ? 1 : 0, window.left, window.top,
           window.right - window.left, window.bottom - window.top, client.right, client.bottom,
           work.left, work.top, work.right - work.left, work.bottom - work.top);
    return 0;
}
