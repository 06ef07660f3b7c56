// Linked with every object of the data library and nothing of the windows: it builds only while
// the data layer needs no widget. It does nothing when run.
int main()
{
    return 0;
}
