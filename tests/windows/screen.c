/* SPDX-License-Identifier: GPL-3.0-or-later */
/* A helper of the Windows tests, run under Wine inside its shell desktop:
 *   screen taskbar SIDE SIZE   puts the taskbar on SIDE (bottom, top, left, right), SIZE
 *                              pixels thick and on top of every window, as Windows keeps
 *                              it, and makes the work area what it leaves;
 *   screen window CAPTION      waits (up to 60 s) for the window captioned CAPTION and
 *                              prints, once it has kept its place for half a second:
 *                              "work L T R B", "window L T R B", "client L T R B" (the
 *                              inner area, in screen coordinates), "monitor L T R B",
 *                              "state maximized|normal".
 * Ends with status 1, saying why, when it cannot. */
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

static void print_rect(const char* name, RECT r)
{
    printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

static int taskbar(const char* side, int size)
{
    HWND bar = NULL;
    for (int i = 0; i < 200 && bar == NULL; ++i) {
        bar = FindWindowW(L"Shell_TrayWnd", NULL);
        if (bar == NULL) Sleep(100);
    }
    if (bar == NULL) {
        fprintf(stderr, "no taskbar (Shell_TrayWnd)\n");
        return 1;
    }
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    RECT bar_rect = {0, h - size, w, h}, work = {0, 0, w, h - size};
    if (strcmp(side, "top") == 0) {
        bar_rect = (RECT){0, 0, w, size};
        work = (RECT){0, size, w, h};
    } else if (strcmp(side, "left") == 0) {
        bar_rect = (RECT){0, 0, size, h};
        work = (RECT){size, 0, w, h};
    } else if (strcmp(side, "right") == 0) {
        bar_rect = (RECT){w - size, 0, w, h};
        work = (RECT){0, 0, w - size, h};
    } else if (strcmp(side, "bottom") != 0) {
        fprintf(stderr, "unknown side %s\n", side);
        return 1;
    }
    if (!SetWindowPos(bar, HWND_TOPMOST, bar_rect.left, bar_rect.top, bar_rect.right - bar_rect.left,
                      bar_rect.bottom - bar_rect.top, SWP_NOACTIVATE | SWP_SHOWWINDOW) ||
        !SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0)) {
        fprintf(stderr, "the taskbar could not be placed\n");
        return 1;
    }
    RECT now;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &now, 0);
    print_rect("work", now);
    return 0;
}

static int window(const char* caption)
{
    wchar_t wide[256];
    MultiByteToWideChar(CP_UTF8, 0, caption, -1, wide, 256);
    RECT last = {0}, r;
    int steady = 0;
    HWND hwnd = NULL;
    for (int i = 0; i < 600; ++i, Sleep(100)) {
        hwnd = FindWindowW(NULL, wide);
        if (hwnd == NULL || !IsWindowVisible(hwnd) || !GetWindowRect(hwnd, &r)) {
            steady = 0;
            continue;
        }
        steady = memcmp(&r, &last, sizeof r) == 0 ? steady + 1 : 0;
        last = r;
        if (steady >= 5) break;
    }
    if (steady < 5) {
        fprintf(stderr, "no steady window captioned %s\n", caption);
        return 1;
    }
    RECT work, client;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetClientRect(hwnd, &client);
    POINT corner = {0, 0};
    ClientToScreen(hwnd, &corner);
    OffsetRect(&client, corner.x, corner.y);
    MONITORINFO monitor = {sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
    print_rect("work", work);
    print_rect("window", last);
    print_rect("client", client);
    print_rect("monitor", monitor.rcMonitor);
    printf("state %s\n", IsZoomed(hwnd) ? "maximized" : "normal");
    return 0;
}

int main(int argc, char** argv)
{
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc == 4 && strcmp(argv[1], "taskbar") == 0) return taskbar(argv[2], atoi(argv[3]));
    if (argc == 3 && strcmp(argv[1], "window") == 0) return window(argv[2]);
    fprintf(stderr, "usage: screen taskbar SIDE SIZE | screen window CAPTION\n");
    return 2;
}
