@echo off
rem Puts the Tolvex commands on this machine without asking anything, as a software
rem deployment runs it (as SYSTEM or as an administrator): copies the unpacked package,
rem the folder above this one with Tolvex.Dll put beside Install.exe, into
rem "%ProgramFiles%\Tolvex" and runs the copied "Install.exe /install", which writes the
rem commands with the captions of the copied Install.ini.
rem All or nothing: the package is copied into a new folder beside the installed one, the
rem two are switched only when the copy is complete, and when "Install.exe /install" then
rem fails the earlier folder is put back; so no file of an earlier version stays behind,
rem and a failed run leaves the installed folder as it was.
rem The package's Install.ini replaces the one that the folder had.
rem With /currentuser, for the user who runs it and without administrator rights: the folder
rem is "%LOCALAPPDATA%\Programs\Tolvex" and the copy runs "Install.exe /install /currentuser".
rem Exit codes:
rem   0  installed; an earlier copy that could not be removed yet is named in a line
rem   1  Tolvex.Dll is not beside the package's files; nothing was changed
rem   2  the files could not be copied, or a file stands where a folder goes; nothing
rem      was changed
rem   3  Install.exe /install failed; its exit code is shown, and the earlier folder is back
rem   4  the installed folder, or the earlier copy that a run left, is in use (an open
rem      set-up dialog); nothing was changed
rem Every path stands inside quotes, and delayed expansion is off, so that a folder name
rem with spaces, "&", "^", "!" or "(x86)" in it is taken as it is.
setlocal EnableExtensions DisableDelayedExpansion
for %%I in ("%~dp0..") do set "source=%%~fI"
rem ProgramW6432 is the 64-bit "Program Files" also when a 32-bit tool starts this file.
set "programs=%ProgramFiles%"
if defined ProgramW6432 set "programs=%ProgramW6432%"
set "scope="
if /i "%~1"=="/currentuser" (
    set "programs=%LOCALAPPDATA%\Programs"
    set "scope= /currentuser"
)
set "target=%programs%\Tolvex"
set "copy=%programs%\Tolvex.new"
set "earlier=%programs%\Tolvex.old"

if not exist "%source%\Tolvex.Dll" (
    echo Tolvex.Dll is not in "%source%": put the companion program's files beside Install.exe.
    exit /b 1
)
rem A file where one of the three folders goes is refused, never deleted. Past this
rem check "X\" exists only for a folder X (Wine's cmd finds "X\" for a file X too). The
rem exit comes after the loop: Wine's cmd ends a loop's "exit /b 2" with 0.
set "refused="
for %%F in ("%target%" "%copy%" "%earlier%") do (
    set "checked=%%~F"
    set "attributes=%%~aF"
    call :no_file
    if errorlevel 1 set "refused=1"
)
if defined refused exit /b 2
if /i "%source%"=="%target%" goto :install

rem What an earlier run may have left. Stopped between its two renames, it left the
rem installed folder only as Tolvex.old: that goes back first.
if exist "%earlier%\" if not exist "%target%\" (
    ren "%earlier%" "Tolvex" 2>nul
    if errorlevel 1 (
        echo "%earlier%", the installed folder as an earlier run left it, is in use and cannot be put back as "%target%": close any program with a file of that folder open, then run install.cmd again; nothing was changed.
        exit /b 4
    )
    echo "%earlier%", which an earlier run left, is back as "%target%".
)
rem A Tolvex.old beside the installed folder is an earlier copy that was in use then.
if exist "%earlier%\" rd /s /q "%earlier%"
if exist "%earlier%\" (
    echo "%earlier%", an earlier copy that a run left, is in use: close any program with a file of that folder open, then run install.cmd again; "%target%" is as it was.
    exit /b 4
)
if exist "%copy%\" rd /s /q "%copy%"
set "copied=1"
if exist "%copy%\" set "copied="
if defined copied (
    xcopy "%source%" "%copy%\" /e /i /q /y /h /r /k >nul
    if errorlevel 1 set "copied="
)
if not defined copied (
    if exist "%copy%\" rd /s /q "%copy%"
    echo The files could not be copied into "%copy%"; "%target%" is as it was.
    exit /b 2
)
set "swapped="
if not exist "%target%\" goto :switch
rem A folder that holds a file in use (above all the running Install.exe of a set-up dialog)
rem cannot be renamed: it stays as it is.
ren "%target%" "Tolvex.old" 2>nul
if errorlevel 1 (
    rd /s /q "%copy%"
    echo "%target%" is in use: close the set-up dialog first ^(Install.exe^) and any program with a file of that folder open, then run install.cmd again; "%target%" is as it was.
    exit /b 4
)
set "swapped=1"
:switch
ren "%copy%" "Tolvex" 2>nul
if errorlevel 1 (
    if defined swapped ren "%earlier%" "Tolvex"
    rd /s /q "%copy%"
    echo The new copy could not take the place of "%target%"; "%target%" is as it was.
    exit /b 2
)

:install
"%target%\Install.exe" /install%scope%
set "code=%errorlevel%"
if "%code%"=="0" goto :installed
if /i "%source%"=="%target%" (
    echo Install.exe /install%scope% failed with exit code %code%.
    exit /b 3
)
rem All or nothing: the new copy goes, and the earlier folder, if any, comes back.
ren "%target%" "Tolvex.new" 2>nul
if errorlevel 1 (
    echo Install.exe /install%scope% failed with exit code %code%; "%target%" holds the new copy, which is in use and cannot be taken back.
    exit /b 3
)
if defined swapped ren "%earlier%" "Tolvex"
rd /s /q "%copy%"
echo Install.exe /install%scope% failed with exit code %code%; "%target%" is as it was.
exit /b 3

:installed
if /i "%source%"=="%target%" exit /b 0
if exist "%earlier%\" rd /s /q "%earlier%"
if exist "%earlier%\" (
    echo Copied into "%target%". The earlier copy "%earlier%" holds a file in use and stays until the next run of install.cmd removes it.
    exit /b 0
)
echo Copied into "%target%".
exit /b 0

rem Fails, with a line, when the path in "checked", of the attributes in "attributes"
rem (empty when it is not there, "d" first for a folder), is there and is no folder.
:no_file
if not defined attributes exit /b 0
if "%attributes:~0,1%"=="d" exit /b 0
echo "%checked%" is a file where install.cmd puts a folder: move it away, then run install.cmd again; nothing was changed.
exit /b 1
