/* Entry points of libOrbxAdapterUpdate.so, the update check Lineview loads at run time.
 *
 * Every text argument is a zero-terminated UTF-16 string (at most 4095 code units).
 * Every buffer argument points at 1024 bytes (ORBX_UPDATE_BUFFER_BYTES) that the caller owns;
 * the library writes a zero-terminated UTF-16 status text there and never more than 1024 bytes.
 * A null buffer is allowed: the call then only returns its result.
 *
 * File names: a name without '/' (the GUI passes "setup.ini" and "stringtable.dat") is looked up
 * beside the library's own file first, then in <prefix>/share/lineview/; a name with '/' is used as
 * the path it is (relative names then count from the working directory).
 *
 * All four functions are safe to call from any thread; IsNewUpdateAvailable and
 * GetUpdateFromServer block for at most the exchange limit of setup.ini (15 s at most). */
#ifndef ORBX_UPDATE_H
#define ORBX_UPDATE_H

#ifdef __cplusplus
extern "C" {
#else
#include <uchar.h>
#endif

#define ORBX_UPDATE_BUFFER_BYTES 1024

/* The library is built with hidden visibility; these four are its only exports. */
#define ORBX_UPDATE_API __attribute__((visibility("default")))

/* Results of IsNewUpdateAvailable. */
#define ORBX_UPDATE_FAILED 0  /* no answer: setup, network, certificate or answer at fault */
#define ORBX_UPDATE_CURRENT 4 /* the published version is the installed one or older */
#define ORBX_UPDATE_NEWER 5   /* the published version is newer than the installed one */

/* Asks the update server named in setup.ini for the published version and compares it with the
 * installed version from setup.ini. lang selects the section of stringTable the status text is taken
 * from ("enu" and English texts when that section or file is missing). */
ORBX_UPDATE_API int IsNewUpdateAvailable(const char16_t* lang, const char16_t* setupIni,
                                         const char16_t* stringTable, char16_t* buffer);
typedef int (*OrbxIsNewUpdateAvailableFn)(const char16_t*, const char16_t*, const char16_t*,
                                          char16_t*);

/* Downloading and installing is left to the system's package manager: always returns 0 and says so
 * in the buffer, without any network traffic. */
ORBX_UPDATE_API int GetUpdateFromServer(const char16_t* lang, const char16_t* setupIni,
                                        const char16_t* stringTable, char16_t* buffer);
typedef int (*OrbxGetUpdateFromServerFn)(const char16_t*, const char16_t*, const char16_t*,
                                         char16_t*);

/* Writes the published version the last successful IsNewUpdateAvailable call saw ("3.1.0.5") and
 * returns 1; returns 0 with an empty text when no check has succeeded in this process. */
ORBX_UPDATE_API int GetDownloadFileInfo(char16_t* buffer);
typedef int (*OrbxGetDownloadFileInfoFn)(char16_t*);

/* No download ever runs: returns 0 (percent done) and writes an empty text. */
ORBX_UPDATE_API int GetDownloadProgressInfo(char16_t* buffer);
typedef int (*OrbxGetDownloadProgressInfoFn)(char16_t*);

#ifdef __cplusplus
}
#endif

#endif
