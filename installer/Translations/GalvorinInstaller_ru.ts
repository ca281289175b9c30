<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppDelegate</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/AppDelegate.cpp" line="+52"/>
        <source>Stop installing?</source>
        <translation>Остановить установку?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The install isn&apos;t finished yet. If you quit now, open the installer again later and it picks up where it left off.</source>
        <extracomment>The installer is still building the game&apos;s app; the game itself is complete.</extracomment>
        <translation>Установка ещё не завершена. Если вы завершите работу сейчас, позже снова откройте установщик — он продолжит с того места, где остановился.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep Installing</source>
        <translation>Продолжить установку</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit</source>
        <translation>Завершить</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/BottomBar.cpp" line="+26"/>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <location line="+6"/>
        <source>Copy Details</source>
        <translation>Скопировать подробности</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+71"/>
        <source>Copied</source>
        <extracomment>The Copy Details button&apos;s label for a moment after the details went to the clipboard.</extracomment>
        <translation>Скопировано</translation>
    </message>
</context>
<context>
    <name>DropZone</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/DropZone.cpp" line="+29"/>
        <source>Drag Galvorin3.app here</source>
        <translation>Перетащите сюда Galvorin3.app</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>or Choose…</source>
        <translation>или выберите…</translation>
    </message>
</context>
<context>
    <name>FinishPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/FinishPage.cpp" line="+21"/>
        <source>Galvorin Everline is in your Applications folder, as %1. Open it from there or from Launchpad any time.</source>
        <translation>Galvorin Everline находится в папке «Программы» под именем %1. Открывайте игру оттуда или из Launchpad в любое время.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Galvorin Everline is ready. It&apos;s in %1.</source>
        <translation>Игра Galvorin Everline готова. Она находится в папке %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Done</source>
        <extracomment>The name a screen reader says for the seal above &quot;All done!&quot;.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Play Galvorin Everline</source>
        <translation>Играть в Galvorin Everline</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Good to know</source>
        <translation>Полезно знать</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the resolution and full screen in the game&apos;s own graphics menu.</source>
        <translation>Разрешение и полноэкранный режим настраиваются в графическом меню самой игры.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Controllers work: connect one before or while the game runs. Xbox controllers rumble too.</source>
        <translation>Контроллеры поддерживаются: подключите контроллер до запуска или во время игры. Контроллеры Xbox ещё и вибрируют.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fn+F12 shows or hides a performance overlay.</source>
        <translation>fn+F12 показывает или скрывает индикатор производительности.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The app is built from your copy of the game, so it&apos;s for you only: please don&apos;t share it.</source>
        <translation>Приложение собрано из вашей копии игры, поэтому оно только для вас: пожалуйста, не делитесь им с другими.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show in Finder</source>
        <translation>Показать в Finder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>All done!</source>
        <translation>Всё готово!</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GamePage.cpp" line="+34"/>
        <source>In Steam, right-click Galvorin Everline in your library, then Manage, then Browse local files. That opens the folder with Galvorin3.app in it. If the game isn&apos;t installed yet, install it in Steam on this Mac first.</source>
        <translation>В Steam щёлкните правой кнопкой мыши Galvorin Everline в библиотеке, затем выберите «Управление» и «Просмотреть локальные файлы». Откроется папка с Galvorin3.app. Если игра ещё не установлена, сначала установите её через Steam на этом Mac.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where does Steam put it?</source>
        <translation>Где Steam хранит игру?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Where&apos;s your game?</source>
        <translation>Где ваша игра?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer looks in your Steam libraries for Galvorin3.app. If it didn&apos;t find it, drag the game in, or the folder it&apos;s in.</source>
        <translation>Установщик ищет Galvorin3.app в ваших библиотеках Steam. Если он её не нашёл, перетащите сюда игру или папку, в которой она лежит.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Checking the game…</source>
        <translation>Проверка игры…</translation>
    </message>
</context>
<context>
    <name>GameResult</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/GameResult.cpp" line="+33"/>
        <source>Ready</source>
        <extracomment>The icon beside a copy of the game the port can use, as a screen reader says it.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>The icon beside a copy of the game the port can&apos;t use, as a screen reader says it.</extracomment>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>GameVerdict</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/GameVerdict.cpp" line="+16"/>
        <source>You don&apos;t have permission to read this copy of the game.</source>
        <translation>У вас нет прав на чтение этой копии игры.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>That isn&apos;t the Mac version of Galvorin Everline.</source>
        <translation>Это не версия Galvorin Everline для Mac.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a different version of the game.</source>
        <translation>Это другая версия игры.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Found it! This is the right version of the game.</source>
        <translation>Игра найдена! Это нужная версия.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Galvorin3 program is inside it, but your account isn&apos;t allowed to read it. In the Finder, select Galvorin3.app and choose File &gt; Get Info. At the bottom right, click the lock and enter an administrator&apos;s name and password. Under Sharing &amp; Permissions, set your privilege to Read &amp; Write (or Read only), then choose Apply to Enclosed Items from the menu at the bottom. Then choose the game again.</source>
        <translation>Программа Galvorin3 внутри есть, но у вашей учётной записи нет права на её чтение. В Finder выделите Galvorin3.app и выберите «Файл» &gt; «Свойства». Нажмите на замок в правом нижнем углу и введите имя и пароль администратора, затем в разделе «Общий доступ и права доступа» установите для себя «Чтение и запись» (или «Только чтение») и в меню внизу выберите «Применить к вложенным объектам». После этого снова выберите игру.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There&apos;s no Galvorin3 program inside it. Choose Galvorin3.app, or the folder Steam installed it in.</source>
        <translation>Внутри нет программы Galvorin3. Выберите Galvorin3.app или папку, в которую её установил Steam.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The port only works with the Steam version for Mac (by Movra). Copies from other stores, and the Windows version, are different builds. If Steam shows an update for the game, let it finish, then choose the game again.</source>
        <translation>Порт работает только с версией для Mac из Steam (от Movra). Копии из других магазинов и версия для Windows — это другие сборки. Если Steam показывает обновление игры, дождитесь его окончания и снова выберите игру.</translation>
    </message>
</context>
<context>
    <name>Icon</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Icon.cpp" line="+25"/>
        <source>%1 %2</source>
        <comment>colour, then what the symbol shows</comment>
        <translation>%2 (%1)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/LogoIcon.cpp" line="+12"/>
        <source>Galvorin Everline logo</source>
        <translation>Логотип Galvorin Everline</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="+118"/>
        <source>check mark</source>
        <translation>галочка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cross</source>
        <translation>крестик</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning sign</source>
        <translation>предупреждающий знак</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty circle</source>
        <translation>пустой круг</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cloud</source>
        <translation>облако</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>game controller</source>
        <translation>игровой контроллер</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Wi-Fi signal</source>
        <translation>сигнал Wi-Fi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>internal drive</source>
        <translation>внутренний диск</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>power plug</source>
        <translation>вилка питания</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>thumbs up</source>
        <translation>большой палец вверх</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>chevron pointing right</source>
        <translation>стрелка вправо</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chevron pointing down</source>
        <translation>стрелка вниз</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play</source>
        <translation>воспроизведение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seal with a check mark</source>
        <translation>печать с галочкой</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Tint.cpp" line="+47"/>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>teal</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Icon/Symbols.cpp" line="-74"/>
        <source>stop mark</source>
        <extracomment>A square in a circle, the mark of a step the user stopped.</extracomment>
        <translation>знак остановки</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstallPage.cpp" line="+23"/>
        <source>%1% done</source>
        <translation>Выполнено %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Hide details</source>
        <translation>Скрыть подробности</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+89"/>
        <source>Show details</source>
        <translation>Показать подробности</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The install stopped</source>
        <translation>Установка остановлена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Installing…</source>
        <translation>Установка…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
    </message>
    <message>
        <location line="-109"/>
        <source>Warning</source>
        <extracomment>The name of the warning sign beside the sentence that says why a step failed.</extracomment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The installer couldn&apos;t write its log file; the install goes on without it.</source>
        <translation>Установщику не удалось записать файл журнала; установка продолжается без него.</translation>
    </message>
</context>
<context>
    <name>InstalledBox</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/InstalledBox.cpp" line="+22"/>
        <source>Galvorin Everline is installed</source>
        <extracomment>A heading on the Welcome page of a user who installed the game before.</extracomment>
        <translation>Игра Galvorin Everline установлена</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Check for Updates</source>
        <extracomment>A button: asks the port&apos;s maintainers whether there is a newer version; as macOS apps name it.</extracomment>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove…</source>
        <extracomment>A button that opens a sheet listing what would go to the Trash, to be confirmed there.</extracomment>
        <translation>Удалить…</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>It&apos;s in your Applications folder. Click Continue to update it and build it again.</source>
        <translation>Она находится в папке «Программы». Чтобы обновить её и собрать заново, нажмите «Продолжить».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It&apos;s in %1. Click Continue to update it and build it again.</source>
        <translation>Она находится в папке %1. Чтобы обновить её и собрать заново, нажмите «Продолжить».</translation>
    </message>
</context>
<context>
    <name>Installer</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+173"/>
        <source>The disk this folder is on isn&apos;t connected. Connect it, or choose another folder.</source>
        <translation>Диск, на котором находится эта папка, не подключён. Подключите его или выберите другую папку.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The build can&apos;t work in a folder whose path has a colon in it. Choose another folder.</source>
        <translation>Сборка невозможна в папке, путь к которой содержит двоеточие. Выберите другую папку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is a file with that name.</source>
        <translation>Файл с таким именем уже есть.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder has other things in it. Choose an empty folder, or a new one.</source>
        <translation>В этой папке уже что-то есть. Выберите пустую или новую папку.</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>The build can&apos;t work in a folder whose path has spaces in it. Choose another folder.</source>
        <translation>Сборка невозможна в папке, путь к которой содержит пробелы. Выберите другую папку.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.cpp" line="+16"/>
        <source>Apple&apos;s developer tools are missing. Go back to Requirements and install them.</source>
        <translation>Нет инструментов разработчика Apple. Вернитесь к разделу «Требования» и установите их.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+22"/>
        <source>Homebrew isn&apos;t installed</source>
        <translation>Homebrew не установлен</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Already installed</source>
        <translation>Уже установлено</translation>
    </message>
    <message numerus="yes">
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.cpp" line="+55"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 из %n файла</numerusform>
            <numerusform>%1 из %n файлов</numerusform>
            <numerusform>%1 из %n файлов</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="+93"/>
        <source>Already converted from this copy of the game</source>
        <translation>Уже преобразовано из этой копии игры</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>About a minute</source>
        <translation>Около минуты</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;download the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Загрузка порта» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="+58"/>
        <source>Something went wrong while doing &quot;download the rest of the port&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Загрузка оставшейся части порта» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;set up the build tools&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Подготовка инструментов сборки» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;install FFmpeg, for the videos&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Установка FFmpeg для видео» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;connect to your game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Подключение к игре» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;convert the game&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Преобразование игры» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="+18"/>
        <source>Something went wrong while doing &quot;build the game (the longest step)&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Сборка игры (самый долгий шаг)» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="+15"/>
        <source>Something went wrong while doing &quot;make the app&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Создание приложения» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="+16"/>
        <source>Something went wrong while doing &quot;put it in your Applications folder&quot;. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>На шаге «Копирование в папку „Программы“» что-то пошло не так. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в разделе Issues проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="+44"/>
        <source>Couldn&apos;t reach the internet. Check your Wi-Fi, then click Try Again.</source>
        <translation>Не удалось подключиться к интернету. Проверьте Wi-Fi и нажмите «Повторить».</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Your Mac ran out of storage space. Free up some space (about 4 GB), then click Try Again.</source>
        <translation>На вашем Mac закончилось место в хранилище. Освободите немного места (около 4 ГБ) и нажмите «Повторить».</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Apple&apos;s developer tools aren&apos;t working. Go back to Requirements and install them again.</source>
        <translation>Инструменты разработчика Apple не работают. Вернитесь к разделу «Требования» и установите их заново.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your copy of the game is a different version from the one this port was made for. Go back to Your Game and choose the Steam copy of Galvorin Everline for Mac.</source>
        <translation>Ваша копия игры — не та версия, для которой сделан этот порт. Вернитесь к разделу «Ваша игра» и выберите версию Galvorin Everline для Mac из Steam.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.cpp" line="-35"/>
        <source>Downloading the port: %1%</source>
        <translation>Загрузка порта: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the game engine: %1%</source>
        <translation>Загрузка игрового движка: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the port: %1%</source>
        <translation>Распаковка порта: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unpacking the game engine: %1%</source>
        <translation>Распаковка игрового движка: %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This folder is inside another git project, so the installer won&apos;t change it. Choose an empty folder, or a new one.</source>
        <translation>Эта папка находится внутри другого проекта git, поэтому установщик не будет её менять. Выберите пустую или новую папку.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder has the port&apos;s files but not their git history, so the installer can&apos;t update them. Choose an empty folder, or a new one.</source>
        <translation>В этой папке есть файлы порта, но нет их истории git, поэтому установщик не может их обновить. Выберите пустую или новую папку.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This folder&apos;s git history can&apos;t be read, so the installer can&apos;t update it. Choose an empty folder, or a new one.</source>
        <translation>Историю git этой папки не удаётся прочитать, поэтому установщик не может её обновить. Выберите пустую или новую папку.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Download the rest of the port</source>
        <extracomment>The download step&apos;s title, in the progress list, when the folder already holds part of the port.</extracomment>
        <translation>Загрузка оставшейся части порта</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/code/CodeStep.h" line="-3"/>
        <source>Download the port</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Загрузка порта</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/python/PythonStep.h" line="-3"/>
        <source>Set up the build tools</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Подготовка инструментов сборки</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.h" line="-3"/>
        <source>Install FFmpeg, for the videos</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Установка FFmpeg для видео</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/config/ConfigStep.h" line="-2"/>
        <source>Connect to your game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Подключение к игре</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.h" line="-2"/>
        <source>Convert the game</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Преобразование игры</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/compile/CompileStep.h" line="-3"/>
        <source>Build the game (the longest step)</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Сборка игры (самый долгий шаг)</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.h" line="-2"/>
        <source>Make the app</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user.</extracomment>
        <translation>Создание приложения</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.h" line="-2"/>
        <source>Put it in your Applications folder</source>
        <extracomment>A step the installer performs, shown in its progress list: name the action (a noun or an infinitive, as the language&apos;s progress lists do), not an order to the user. Here &quot;it&quot; is the game&apos;s app the installer made.</extracomment>
        <translation>Копирование в папку «Программы»</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+83"/>
        <source>Another installer is working in this folder.</source>
        <translation>В этой папке уже работает другой установщик.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstallRun.h" line="+39"/>
        <source>You stopped the install. Click Try Again to pick up where it left off.</source>
        <translation>Вы остановили установку. Нажмите «Повторить», чтобы продолжить с того места, где она остановилась.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Choices.cpp" line="+107"/>
        <source>Choose Galvorin3.app, the game Steam installed (or the folder it is in).</source>
        <translation>Выберите Galvorin3.app — игру, которую установил Steam (или папку, в которой она лежит).</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <source>Choose</source>
        <extracomment>The button of the Finder&apos;s open panel that takes the selected item.</extracomment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Choose where the port&apos;s code goes. A folder named galvorin-everline-recomp is made in it.</source>
        <translation>Выберите, где будет лежать код порта. В выбранной папке будет создана папка galvorin-everline-recomp.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+26"/>
        <source>This isn&apos;t a whole path to a folder: it must begin with /. Choose the folder again.</source>
        <translation>Это не полный путь к папке: он должен начинаться с /. Выберите папку снова.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A name in this path is longer than the disk allows. Choose a shorter name.</source>
        <translation>Одно из имён в этом пути длиннее, чем допускает диск. Выберите имя покороче.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This path goes through a link that leads nowhere. Choose another folder.</source>
        <translation>Этот путь проходит через ссылку, которая никуда не ведёт. Выберите другую папку.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+37"/>
        <source>Part of this path is a file, not a folder. Choose another folder.</source>
        <translation>Часть этого пути — файл, а не папка. Выберите другую папку.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer can&apos;t make a folder there. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Установщик не может создать там папку. Выберите папку, которую вы можете изменять, например в папке пользователя.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/copy/CopyStep.cpp" line="+73"/>
        <source>The older copy of the app couldn&apos;t be moved to the Trash. Move it to the Trash yourself, then click Try Again.</source>
        <translation>Не удалось переместить старую копию приложения в Корзину. Переместите её в Корзину сами, затем нажмите «Повторить».</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/convert/ConvertStep.cpp" line="-71"/>
        <source>The game changed while it was being converted; Steam may be updating it. Let Steam finish, then click Try Again.</source>
        <translation>Игра изменилась во время преобразования — возможно, Steam её обновляет. Дождитесь, пока Steam закончит, затем нажмите «Повторить».</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-8"/>
        <source>Apple&apos;s license for the developer tools isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal, then click Try Again.</source>
        <translation>Лицензия Apple на инструменты разработчика ещё не принята. Откройте Xcode один раз и примите её или выполните в Терминале «sudo xcodebuild -license accept», затем нажмите «Повторить».</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/app/AppStep.cpp" line="+30"/>
        <source>The app was made, but macOS wouldn&apos;t accept its signature, so it wouldn&apos;t open. Click Try Again. If it fails again, click Copy Details and send them to whoever is helping you, or post them in an issue on the project&apos;s GitHub page.</source>
        <translation>Приложение создано, но macOS не принимает его подпись, поэтому оно не откроется. Нажмите «Повторить». Если снова не получится, нажмите «Скопировать подробности» и отправьте их тому, кто вам помогает, или опубликуйте их в issue на странице проекта на GitHub.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Steps/ffmpeg/FfmpegStep.cpp" line="+20"/>
        <source>Homebrew packages installed: %1</source>
        <extracomment>The FFmpeg step&apos;s note: how many packages Homebrew has put in place so far.</extracomment>
        <translation>Установлено пакетов Homebrew: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Downloading Homebrew packages…</source>
        <extracomment>The FFmpeg step&apos;s note while Homebrew downloads what it will install.</extracomment>
        <translation>Загрузка пакетов Homebrew…</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/RunLock.cpp" line="+3"/>
        <source>The installer can&apos;t keep other installers out of this folder, because it can&apos;t write beside it or in your Library folder. Choose a folder you can change, such as one in your home folder.</source>
        <translation>Установщик не может запретить другим установщикам работать в этой папке, потому что не может ничего записать ни рядом с ней, ни в вашу папку «Библиотеки». Выберите папку, которую вы можете изменять, например в вашей папке пользователя.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The installer won&apos;t use this lock file, because it isn&apos;t a plain file of yours. Delete it, then click Try Again:</source>
        <translation>Установщик не будет использовать этот файл блокировки, потому что это не обычный ваш файл. Удалите его и нажмите «Повторить»:</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/Diagnosis.cpp" line="-14"/>
        <source>The port can&apos;t be found at its address: it may have moved or been made private. Look for news on the project&apos;s GitHub page, or ask whoever is helping you, then click Try Again.</source>
        <translation>Порт не найден по своему адресу: возможно, он переехал или стал закрытым. Поищите новости на странице проекта на GitHub или спросите того, кто вам помогает, а затем нажмите «Повторить».</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/CodeFolder.cpp" line="+13"/>
        <source>This path has a character that no file name can hold. Choose the folder again.</source>
        <translation>В этом пути есть символ, который не может быть в имени файла. Выберите папку ещё раз.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This path is longer than your Mac allows. Choose a folder with a shorter path.</source>
        <translation>Этот путь длиннее, чем допускает ваш Mac. Выберите папку с более коротким путём.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The build can&apos;t work in a folder whose path has a tab or a line break in it. Choose another folder.</source>
        <translation>Сборка невозможна в папке, в пути к которой есть табуляция или перевод строки. Выберите другую папку.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/Installer/InstalledGame.cpp" line="+43"/>
        <source>Checking for updates…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An update is available</source>
        <extracomment>The answer of Check for Updates: the port has a newer version than the one installed.</extracomment>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have the latest version</source>
        <extracomment>The answer of Check for Updates.</extracomment>
        <translation>У вас последняя версия</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check for updates. Check your internet connection.</source>
        <translation>Не удалось проверить обновления. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The code folder stays: it has changes of your own.</source>
        <translation>Папка кода остаётся: в ней есть ваши собственные изменения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it has commits of your own.</source>
        <translation>Папка кода остаётся: в ней есть ваши собственные коммиты.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: it isn&apos;t the port&apos;s code.</source>
        <translation>Папка кода остаётся: это не код порта.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The code folder stays: the installer couldn&apos;t check it for changes of your own.</source>
        <translation>Папка кода остаётся: установщик не смог проверить, есть ли в ней ваши собственные изменения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder stays: this installer runs from it.</source>
        <translation>Папка кода остаётся: этот установщик запущен из неё.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The app %1 (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the app&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>Приложение %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The code folder %1, with its build (%2)</source>
        <extracomment>An item of the list of what goes to the Trash: %1 the folder&apos;s name, %2 its size (&quot;1.2 GB&quot;).</extracomment>
        <translation>Папка кода %1 со сборкой (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Galvorin Everline was moved to the Trash. Your copy of the game in Steam is as it was.</source>
        <translation>Игра Galvorin Everline перемещена в Корзину. Ваша копия игры в Steam осталась прежней.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 couldn&apos;t be moved to the Trash. Try again, or move it to the Trash in the Finder.</source>
        <translation>Не удалось переместить %1 в Корзину. Попробуйте ещё раз или переместите в Корзину в Finder.</translation>
    </message>
</context>
<context>
    <name>LogView</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/LogView.cpp" line="+49"/>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/MainWindow.cpp" line="+26"/>
        <source>Galvorin Everline for Apple silicon (rehearsal)</source>
        <translation>Galvorin Everline для Mac с чипом Apple (пробный запуск)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Galvorin Everline for Apple silicon</source>
        <translation>Galvorin Everline для Mac с чипом Apple</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/OptionsPage.cpp" line="+35"/>
        <source>Put the game in my Applications folder</source>
        <translation>Поместить игру в папку «Программы»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>So you can open it from Launchpad or the Applications folder, like any app.</source>
        <translation>Чтобы открывать её из Launchpad или папки «Программы», как любое приложение.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install FFmpeg, so the game&apos;s videos play</source>
        <translation>Установить FFmpeg, чтобы в игре работали видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adds FFmpeg with Homebrew. Without it, the videos stay black and silent.</source>
        <translation>Добавляет FFmpeg с помощью Homebrew. Без него видео остаются чёрными и без звука.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convert the game again, even if it was converted before</source>
        <translation>Преобразовать игру заново, даже если она уже преобразована</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Code folder</source>
        <translation>Папка кода</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ready to install</source>
        <translation>Всё готово к установке</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Install to start. You can use your Mac for other things while it works.</source>
        <translation>Нажмите «Установить», чтобы начать. Пока идёт установка, Mac можно использовать для других дел.</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Use This Folder</source>
        <translation>Использовать эту папку</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>It can go in %1 instead, whose path has no spaces.</source>
        <translation>Вместо этого код можно поместить в %1 — в этом пути нет пробелов.</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/ProgressBar.cpp" line="+15"/>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RemovalSheet</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RemovalSheet.cpp" line="+19"/>
        <source>Looking at what goes to the Trash…</source>
        <translation>Выясняется, что будет перемещено в Корзину…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <extracomment>The sheet&apos;s button that closes it and moves nothing.</extracomment>
        <translation>Отменить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move to Trash</source>
        <extracomment>The sheet&apos;s button that moves the listed items to the Trash; the Finder&apos;s own command name.</extracomment>
        <translation>Переместить в Корзину</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Galvorin Everline</source>
        <translation>Удалить Galvorin Everline</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move Galvorin Everline to the Trash?</source>
        <translation>Переместить Galvorin Everline в Корзину?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your copy of the game in Steam isn&apos;t touched. The Trash keeps what goes there until you empty it.</source>
        <translation>Ваша копия игры в Steam не затрагивается. Корзина хранит то, что в неё попало, пока вы её не очистите.</translation>
    </message>
</context>
<context>
    <name>Requirements</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Checks/Requirements.cpp" line="+41"/>
        <source>A Mac with an Apple chip</source>
        <translation>Mac с чипом Apple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yours has one.</source>
        <translation>В вашем Mac он есть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry: this only works on Macs with an Apple chip (M1 or newer).</source>
        <translation>Увы, установщик работает только на Mac с чипом Apple (M1 или новее).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>macOS 14 Sonoma or newer</source>
        <translation>macOS 14 Sonoma или новее</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This isn&apos;t macOS.</source>
        <translation>Это не macOS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1.</source>
        <translation>У вас macOS %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You have macOS %1. Update it in System Settings, General, Software Update.</source>
        <translation>У вас macOS %1. Обновите её в разделе «Системные настройки» &gt; «Основные» &gt; «Обновление ПО».</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Apple&apos;s developer tools</source>
        <translation>Инструменты разработчика Apple</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed. Your Mac uses these to build the game.</source>
        <translation>Установлены. Mac использует их для сборки игры.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Free from Apple. Your Mac uses them to build the game.</source>
        <translation>Бесплатно от Apple. Mac использует их для сборки игры.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FFmpeg, for the game&apos;s videos</source>
        <translation>FFmpeg для видео в игре</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Installed.</source>
        <translation>Установлен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not installed yet. The installer can add it with Homebrew (an option on a later page). Without it the game runs, but its videos stay black and silent.</source>
        <translation>Ещё не установлен. Установщик может добавить его с помощью Homebrew (этот параметр есть на одной из следующих страниц). Без него игра работает, но видео остаются чёрными и без звука.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Not installed. Without it the game runs, but its videos stay black and silent. It&apos;s optional: to add it, install Homebrew from %1, then open this installer again.</source>
        <translation>Не установлен. Без него игра работает, но видео остаются чёрными и без звука. Это необязательно: чтобы добавить его, установите Homebrew с сайта %1, а затем снова откройте этот установщик.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storage space</source>
        <translation>Место в хранилище</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only %1 GB free. It needs about 4 GB: delete some things first.</source>
        <translation>Свободно только %1 ГБ. Нужно около 4 ГБ: сначала удалите что-нибудь.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 GB free. Enough.</source>
        <translation>Свободно %1 ГБ. Достаточно.</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Installed, but Apple&apos;s license for them isn&apos;t accepted yet. Open Xcode once and agree to it, or run sudo xcodebuild -license accept in Terminal.</source>
        <translation>Установлены, но их лицензия Apple ещё не принята. Откройте Xcode один раз и примите её или выполните в Терминале «sudo xcodebuild -license accept».</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The check couldn&apos;t finish. It runs again in a moment.</source>
        <translation>Проверку не удалось завершить. Она скоро повторится.</translation>
    </message>
</context>
<context>
    <name>RequirementsPage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/RequirementsPage.cpp" line="+34"/>
        <source>Ready</source>
        <extracomment>The status icon of a requirement the Mac meets, as a screen reader says it.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warning</source>
        <extracomment>The status icon of a requirement that does not stop the install but needs a look (FFmpeg not installed, little storage space), as a screen reader says it.</extracomment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Missing</source>
        <extracomment>The status icon of a requirement the Mac does not meet, which stops the install, as a screen reader says it.</extracomment>
        <translation>Не выполнено</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Your Mac is ready. Click Continue.</source>
        <translation>Ваш Mac готов. Нажмите «Продолжить».</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Checking your Mac</source>
        <translation>Проверка вашего Mac</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Missing: %1. %2</source>
        <extracomment>Said by a screen reader when the check ends: a requirement the Mac does not meet (%1, its title) and what to know or do about it (%2, a sentence).</extracomment>
        <translation>Не выполнено: %1. %2</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Install Developer Tools</source>
        <translation>Установить инструменты</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A box from Apple should pop up. Click Install, then Agree. It downloads for about 5 to 15 minutes. Leave this window open: it will notice by itself when they&apos;re done.</source>
        <translation>Должно появиться окно Apple. Нажмите «Установить», затем «Принять». Загрузка займёт примерно от 5 до 15 минут. Не закрывайте это окно: оно само заметит, когда всё будет готово.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Waiting for the developer tools…</source>
        <translation>Ожидание инструментов разработчика…</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>Not known yet</source>
        <translation>Пока неизвестно</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/Sidebar.cpp" line="+50"/>
        <source>Introduction</source>
        <extracomment>The sidebar&apos;s name for the first page, which says what the installer does.</extracomment>
        <translation>Введение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Requirements</source>
        <extracomment>The sidebar&apos;s name for the page that checks the Mac has what the install needs.</extracomment>
        <translation>Требования</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your Game</source>
        <extracomment>The sidebar&apos;s name for the page where the user chooses their copy of the game.</extracomment>
        <translation>Ваша игра</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Options</source>
        <extracomment>The sidebar&apos;s name for the page of the install&apos;s choices.</extracomment>
        <translation>Параметры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Build</source>
        <extracomment>The sidebar&apos;s name for the page where the installer builds the game.</extracomment>
        <translation>Сборка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done</source>
        <extracomment>The sidebar&apos;s name for the last page, shown once the game is installed.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>%1, step %2 of %3</source>
        <translation>%1, шаг %2 из %3</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Controls/Spinner.cpp" line="+20"/>
        <source>Running</source>
        <translation>Выполняется</translation>
    </message>
</context>
<context>
    <name>StepRow</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/StepRow.cpp" line="+39"/>
        <source>Waiting</source>
        <extracomment>A step in the progress list that has not started yet, as a screen reader says it.</extracomment>
        <translation>Ожидание</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Running</source>
        <extracomment>A step in the progress list that is under way, as a screen reader says it.</extracomment>
        <translation>Выполняется</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <extracomment>A step in the progress list that is finished (or had nothing to do), as a screen reader says it.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <extracomment>A step in the progress list that went wrong, as a screen reader says it.</extracomment>
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <extracomment>A step the user&apos;s Stop ended, as a screen reader says it.</extracomment>
        <translation>Остановлено</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/Terminal.cpp" line="+28"/>
        <source>Run %1 --help to see the options.</source>
        <translation>Запустите %1 --help, чтобы увидеть параметры.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This installer runs from the port&apos;s checkout, %1, which is its code folder: --code-folder can&apos;t change it.</source>
        <translation>Этот установщик запущен из рабочей копии порта, %1, и это его папка кода: --code-folder не может её изменить.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalCommand.cpp" line="+37"/>
        <source>Turns your Steam copy of Galvorin Everline into an app for Macs with an Apple chip. Without --install, --check, --check-for-updates or --remove it opens the installer&apos;s window.</source>
        <translation>Превращает вашу копию Galvorin Everline из Steam в приложение для Mac с чипом Apple. Без --install, --check, --check-for-updates или --remove открывает окно установщика.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Install the game from the Terminal, without a window.</source>
        <translation>Установить игру из Терминала, без окна.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check this Mac&apos;s requirements, print them and end.</source>
        <translation>Проверить требования этого Mac, вывести их и завершить работу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask the port&apos;s origin whether it has a newer version of the installed game, say so and end.</source>
        <translation>Спросить у источника порта, есть ли более новая версия установленной игры, сообщить об этом и завершить работу.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move the installed game and its code folder to the Trash, after listing them and asking.</source>
        <translation>Переместить установленную игру и её папку кода в Корзину, предварительно показав список и спросив подтверждение.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>With --remove: don&apos;t ask.</source>
        <translation>С --remove: не спрашивать подтверждение.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The game to convert: Galvorin3.app, or the folder Steam installed it in. By default the one the last install used, or Steam&apos;s copy.</source>
        <translation>Игра для преобразования: Galvorin3.app или папка, в которую её установил Steam. По умолчанию — игра последней установки или копия из Steam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder the port is downloaded and built in. By default the one the last install used.</source>
        <translation>Папка, в которую загружается и в которой собирается порт. По умолчанию — папка последней установки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Don&apos;t install FFmpeg, for the game&apos;s videos, with Homebrew.</source>
        <translation>Не устанавливать через Homebrew FFmpeg для видео игры.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the app in the code folder&apos;s build folder instead of copying it into Applications.</source>
        <translation>Оставить приложение в папке сборки внутри папки кода, не копируя его в «Программы».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rehearse the install on a simulated Mac inside SANDBOX (see ./run).</source>
        <translation>Отрепетировать установку на имитации Mac в папке SANDBOX (см. ./run).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Unexpected argument: %1</source>
        <translation>Неожиданный аргумент: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Choose one of --install, --check, --check-for-updates and --remove.</source>
        <translation>Выберите один из вариантов: --install, --check, --check-for-updates или --remove.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--yes goes with --remove.</source>
        <translation>--yes используется только с --remove.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>--%1 goes with --install.</source>
        <translation>--%1 используется только с --install.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalRun.cpp" line="+38"/>
        <source>Met: %1. %2</source>
        <extracomment>A requirement of the Mac that it meets: its title (%1) and what the check found (%2, a sentence).</extracomment>
        <translation>Выполнено: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Warning: %1. %2</source>
        <extracomment>A requirement the Mac meets only in part, which doesn&apos;t stop the install: its title (%1) and what to know (%2).</extracomment>
        <translation>Предупреждение: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missing: %1. %2</source>
        <extracomment>A requirement the Mac doesn&apos;t meet: its title (%1) and what to do about it (%2, a sentence).</extracomment>
        <translation>Не выполнено: %1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couldn&apos;t check: %1. %2</source>
        <extracomment>A requirement whose check couldn&apos;t finish: its title (%1) and what happened (%2, a sentence).</extracomment>
        <translation>Не удалось проверить: %1. %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Done: %1 (%2)</source>
        <extracomment>A step of the install that is finished (%1, its title), and how long it took (%2, as 1:05).</extracomment>
        <translation>Готово: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed: %1 (%2)</source>
        <extracomment>A step of the install that went wrong (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Ошибка: %1 (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1 (%2)</source>
        <extracomment>A step of the install that Control-C stopped (%1, its title), and how long it ran (%2, as 1:05).</extracomment>
        <translation>Остановлено: %1 (%2)</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>This Mac doesn&apos;t meet the requirements above yet.</source>
        <translation>Этот Mac пока не соответствует требованиям выше.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>There&apos;s no copy of Galvorin Everline in your Steam libraries. Name the game with --game PATH.</source>
        <translation>В ваших библиотеках Steam нет копии Galvorin Everline. Укажите игру с помощью --game PATH.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Started: %1</source>
        <extracomment>A step of the install has begun; %1 is its title.</extracomment>
        <translation>Начато: %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1% · %2</source>
        <extracomment>The install&apos;s progress line: how far it has got (%1 percent), the step that runs (%2, its title) and what that step says (%3).</extracomment>
        <translation>%1 % · %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1% · %2 · %3</source>
        <translation>%1 % · %2 · %3</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The install is done: the app is at %1.</source>
        <translation>Установка завершена: приложение находится в %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The install is done.</source>
        <translation>Установка завершена.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+25"/>
        <source>You stopped the install. Run the same command again to pick up where it left off.</source>
        <translation>Вы остановили установку. Запустите ту же команду ещё раз, чтобы продолжить с того места, где она остановилась.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>The whole log is in %1.</source>
        <translation>Полный журнал находится в %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Stopping the install… Press Control-C again to end at once.</source>
        <translation>Установка останавливается… Нажмите Control-C ещё раз, чтобы завершить сразу.</translation>
    </message>
    <message>
        <location filename="../Sources/GalvorinInstaller/App/Terminal/TerminalUpkeep.cpp" line="+26"/>
        <source>Galvorin Everline isn&apos;t installed here yet: install it with --install.</source>
        <translation>Игра Galvorin Everline здесь ещё не установлена: установите её с помощью --install.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>These go to the Trash:</source>
        <extracomment>Printed before the list of the items a removal moves to the Trash, one a line.</extracomment>
        <translation>В Корзину будет перемещено:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+14"/>
        <source>Nothing was moved.</source>
        <translation>Ничего не перемещено.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Move them to the Trash? [y/N] </source>
        <extracomment>The question after the list of what goes to the Trash; the answer is typed: y or n.</extracomment>
        <translation>Переместить в Корзину? [д/Н] </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>y yes</source>
        <translation>д да</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../Sources/GalvorinInstaller/Views/Pages/WelcomePage.cpp" line="+45"/>
        <source>Play Galvorin Everline on your Apple silicon Mac</source>
        <translation>Играйте в Galvorin Everline на Mac с&#xa0;чипом Apple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Mac version of Galvorin Everline from 2013 is a 32-bit Intel app, and today&apos;s macOS can&apos;t open it. This installer rebuilds it so it runs natively on your Mac. It does all the work. You just answer a few questions.</source>
        <translation>Версия Galvorin Everline для Mac, вышедшая в 2013 году, — это 32-битное приложение для Intel, и современная macOS не может его открыть. Этот установщик пересобирает игру, чтобы она работала на вашем Mac нативно. Всю работу он делает сам, вам нужно лишь ответить на несколько вопросов.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>You&apos;ll need:</source>
        <translation>Вам понадобится:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Galvorin Everline for Mac, installed through Steam</source>
        <translation>Игра Galvorin Everline для Mac, установленная через Steam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An internet connection</source>
        <translation>Подключение к интернету</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About 4 GB of free storage space</source>
        <translation>Около 4 ГБ свободного места в хранилище</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some time. The first install often takes 10 to 20 minutes, so keep your Mac plugged in</source>
        <translation>Немного времени. Первая установка часто занимает от 10 до 20 минут, поэтому держите Mac подключённым к питанию</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Why so long? Your Mac rebuilds the game from your own copy. Nothing from the game is downloaded, which is also why you need to own it.</source>
        <translation>Почему так долго? Ваш Mac пересобирает игру из вашей собственной копии. Ничего из игры не загружается, поэтому она и должна у вас быть.</translation>
    </message>
</context>
</TS>
